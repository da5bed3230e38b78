"""The title, the town menus, the world map and the windows on the way into a battle."""
