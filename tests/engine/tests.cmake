add_dependencies(engine_tests velmora-view)
