add_dependencies(hosts_tests velmora)
