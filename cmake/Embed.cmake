# Build-time embedding of data files into a binary.
#
# qz_embed(TARGET NAME FILE [DEPENDS...]) links FILE into TARGET as a read-only blob that
# the code finds by NAME through qz::embedded(NAME) (embed/embedded.h). The bytes are pulled
# in with the assembler's .incbin, so nothing is read from disk at run time, and a NUL byte
# follows the data so that text blobs can be used as C strings.
set(QZ_EMBED_DIR ${CMAKE_BINARY_DIR}/embed)

function(qz_embed target name file)
  string(MAKE_C_IDENTIFIER "${name}" ident)
  set(asm ${QZ_EMBED_DIR}/${target}_${ident}.S)
  file(WRITE ${asm}.in
"    .section .rodata.qz_embed_${ident},\"a\"\n"
"    .balign 16\n"
"    .globl qz_embed_${ident}_begin\n"
"qz_embed_${ident}_begin:\n"
"    .incbin \"${file}\"\n"
"    .globl qz_embed_${ident}_end\n"
"qz_embed_${ident}_end:\n"
"    .byte 0\n"
"    .section .note.GNU-stack,\"\",@progbits\n")
  configure_file(${asm}.in ${asm} COPYONLY)
  # The target may live in another directory than the caller (source properties are per directory).
  set_source_files_properties(${asm} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${file};${ARGN}")
  target_sources(${target} PRIVATE ${asm})
  set_property(TARGET ${target} APPEND PROPERTY QZ_EMBEDDED_NAMES "${name}")
endfunction()

# qz_embed_finish(TARGET): writes the lookup table of every blob embedded into TARGET.
function(qz_embed_finish target)
  get_property(names TARGET ${target} PROPERTY QZ_EMBEDDED_NAMES)
  set(decls "")
  set(rows "")
  foreach(name IN LISTS names)
    string(MAKE_C_IDENTIFIER "${name}" ident)
    string(APPEND decls "extern const char qz_embed_${ident}_begin[];\nextern const char qz_embed_${ident}_end[];\n")
    string(APPEND rows "    {\"${name}\", qz_embed_${ident}_begin, qz_embed_${ident}_end},\n")
  endforeach()
  set(cpp ${QZ_EMBED_DIR}/${target}_table.cpp)
  file(WRITE ${cpp}.in
"// Generated at configure time: the blobs embedded into ${target}.\n"
"#include \"embed/embedded.h\"\n#include <cstring>\n\nextern \"C\" {\n${decls}}\n\n"
"namespace qz {\nnamespace {\nstruct Row { const char* name; const char* begin; const char* end; };\n"
"const Row kRows[] = {\n${rows}    {nullptr, nullptr, nullptr},\n};\n}  // namespace\n\n"
"std::optional<std::string_view> embedded(std::string_view name) {\n"
"  for (const Row* r = kRows; r->name; ++r)\n"
"    if (name == r->name) return std::string_view(r->begin, static_cast<size_t>(r->end - r->begin));\n"
"  return std::nullopt;\n}\n}  // namespace qz\n")
  configure_file(${cpp}.in ${cpp} COPYONLY)
  target_sources(${target} PRIVATE ${cpp})
endfunction()
