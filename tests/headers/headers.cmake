# The test framework's headers as its build hands them to gen_equates_check_headers(), shared by the
# table of changes and the framework build that checks them.
set(framework_headers views.h editors.h textview.h drivers.h)
set(framework_include_directories streams)
set(framework_definitions far= huge=)
