# A tiny Data/ tree, written at configure time, that the embedding test packs with the real
# tool: names with spaces, quotes, a backslash and non-ASCII bytes, case twins, a hidden file,
# and a hand-made folder whose files replace or add to the generated ones.
set(fixture "${CMAKE_CURRENT_BINARY_DIR}/embed_fixture")
set(gen "${fixture}/generated/Data")
set(hand "${fixture}/source/Data")
file(REMOVE_RECURSE "${fixture}/generated" "${fixture}/source")
file(WRITE "${gen}/dif files/first page.dif" "page one")
file(WRITE "${gen}/dif files/say \"hi\" back\\slash é.dif" "odd name")
file(WRITE "${gen}/menus/No.png" "upper No")
file(WRITE "${gen}/menus/no.png" "lower no")
file(WRITE "${gen}/sound/buttonclick.wav" "generated click")
file(WRITE "${gen}/itm files/quillmere07.itm" "items")
file(WRITE "${gen}/tsk files/QuillmereBasicTasks.tsk" "tasks")
file(WRITE "${gen}/graphics/empty.png" "")
file(WRITE "${gen}/fonts/.hidden" "not embedded")
file(WRITE "${hand}/sound/buttonclick.wav" "hand-made click")
file(WRITE "${hand}/fonts/Menu12.fnt" "hand-made font")

quillmere_embed_data(embed_fixture
  DATA_DIR "${gen}"
  OVERRIDE_DIR "${hand}"
  FUNCTION embed_fixture::RegisterTree)
target_link_libraries(unit_platform PRIVATE embed_fixture)
target_compile_definitions(unit_platform PRIVATE
  EMBED_FIXTURE_CPP="${CMAKE_CURRENT_BINARY_DIR}/embed_fixture/embed_fixture.cpp")
