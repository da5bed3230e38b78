"""What stands in a room without fighting, and the marks of status effects."""
