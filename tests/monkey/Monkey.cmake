# The monkey test: every scene that --scene accepts, played with a fixed seed by
# tools/monkey/monkey.py (about 3,000 random taps and drags, idle stretches and
# the back key). One CTest case a scene, so that a new scene is visited too:
# the game's scenes in the game, the samples' (samples/scenes/) in pello-samples.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  file(GLOB PELLO_MONKEY_SCENES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
  foreach(scene_file ${PELLO_MONKEY_SCENES})
    get_filename_component(scene ${scene_file} NAME_WE)
    add_test(NAME Monkey.${scene}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/monkey/monkey.py --exe $<TARGET_FILE:pello>
                     --assets ${CMAKE_SOURCE_DIR}/assets --scene ${scene} --seed 1)
    set_tests_properties(Monkey.${scene} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
  file(GLOB PELLO_MONKEY_SAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/scenes/*.json)
  foreach(scene_file ${PELLO_MONKEY_SAMPLES})
    get_filename_component(scene ${scene_file} NAME_WE)
    add_test(NAME Monkey.${scene}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/monkey/monkey.py --exe $<TARGET_FILE:pello-samples>
                     --assets ${CMAKE_SOURCE_DIR}/samples --scene ${scene} --seed 1)
    set_tests_properties(Monkey.${scene} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
else()
  message(WARNING "python3 not found: the monkey tests are not registered")
endif()
