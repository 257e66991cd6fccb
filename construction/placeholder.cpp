// Replaced by the construction calculator.
