# Writes OUT: a header with one digest of the schema files and the database layer's sources
# (FILES, ';'-separated), the key the test databases' models are made under. Rewritten only
# when the digest changes, so an unchanged schema recompiles nothing.
set(texto "")
list(SORT FILES)
foreach(f IN LISTS FILES)
  file(SHA256 "${f}" h)
  get_filename_component(n "${f}" NAME)
  string(APPEND texto "${n}=${h};")
endforeach()
string(SHA256 chave "${texto}")
set(conteudo "#pragma once\n#define CV_CHAVE_DO_ESQUEMA \"${chave}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" antes)
endif()
if(NOT antes STREQUAL conteudo)
  file(WRITE "${OUT}" "${conteudo}")
endif()
