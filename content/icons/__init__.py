"""The icons of goods and skills."""
