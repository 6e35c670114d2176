# The game in a real window under a virtual X server, played with real clicks
# and keys through the window system (tests/window/window_test.py). Registered
# only where the X tools are installed (scripts/install-deps.sh installs them).
find_program(PELLO_XVFB Xvfb)
find_program(PELLO_XDOTOOL xdotool)
find_program(PELLO_XIMPORT import)
find_program(PELLO_XWININFO xwininfo)
find_program(PELLO_EVILWM evilwm)
if(Python3_Interpreter_FOUND AND PELLO_XVFB AND PELLO_XDOTOOL AND PELLO_XIMPORT AND PELLO_XWININFO AND PELLO_EVILWM)
  add_test(NAME Window.ChildsPathResizeAndFullscreen
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/window/window_test.py
                   --exe $<TARGET_FILE:pello> --out ${CMAKE_BINARY_DIR}/window-test)
  # About a minute of real time; the game and the X server keep two cores busy.
  set_tests_properties(Window.ChildsPathResizeAndFullscreen PROPERTIES TIMEOUT 240 PROCESSORS 2)
else()
  message(STATUS "Xvfb, xdotool, import, xwininfo or evilwm missing: the window test is not registered")
endif()
