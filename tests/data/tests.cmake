# Lets save_file_test.cpp make each system call of a save fail.
target_link_options(data_tests PRIVATE "LINKER:--wrap=read,--wrap=write,--wrap=fsync,--wrap=close,--wrap=rename")
