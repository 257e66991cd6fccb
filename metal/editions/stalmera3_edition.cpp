// Replaced by the edition data.
