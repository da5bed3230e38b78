"""The HUD and the windows that open over a battle."""
