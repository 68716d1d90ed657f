# The JNI implementation of the Java bridge, and the tests that run it against
# an embedded JVM with Java stand-ins of the SDK. Only those tests link the
# JVM; the desktop program uses the device-services simulator instead.

if(NOT REDLINE_TESTS)
  return()
endif()

set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64 CACHE PATH "The JDK the JNI tests build and run against")
set(ENV{JAVA_HOME} ${JAVA_HOME})
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
find_package(JNI 17 REQUIRED COMPONENTS JVM)

file(GLOB_RECURSE redline_jni_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/java/jni/*.cpp)
add_library(redline_jni STATIC ${redline_jni_sources})
target_include_directories(redline_jni PUBLIC ${JNI_INCLUDE_DIRS})
target_link_libraries(redline_jni PUBLIC redline_platform ${JAVA_JVM_LIBRARY})

file(GLOB_RECURSE redline_standin_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/java/src/*.java)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:none)
add_jar(redline_sdk_standins SOURCES ${redline_standin_sources}
  OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
get_target_property(redline_standin_jar redline_sdk_standins JAR_FILE)

find_package(GTest REQUIRED CONFIG)
include(GoogleTest)
file(GLOB redline_jni_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/java/*.cpp)
if(redline_jni_test_sources)
  add_executable(test_java_jni ${redline_jni_test_sources})
  target_link_libraries(test_java_jni PRIVATE redline_jni redline_test_support GTest::gtest_main)
  target_compile_definitions(test_java_jni PRIVATE REDLINE_STANDIN_JAR="${redline_standin_jar}")
  add_dependencies(test_java_jni redline_sdk_standins)
  # The JVM's own allocations look like leaks, and it handles SIGSEGV itself.
  gtest_discover_tests(test_java_jni DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1;SDL_AUDIODRIVER=dummy;REDLINE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endif()
