"""What all windows share: the kit's pictures and the common layouts."""
