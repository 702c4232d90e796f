# The installed layout (GNUInstallDirs), and the paths the programs use to find their
# installed parts relative to their own executable, so that an installed tree works
# under any prefix it is moved or installed to.
include(GNUInstallDirs)

set(QS_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quorvelstart)
# One folder below the package's own, so that no ldconfig run is asked for a private module.
set(QS_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/quorvelstart/modules)

# qs_from_bin(OUT DIR): DIR (relative to the prefix) as seen from the bin folder.
function(qs_from_bin out dir)
  file(RELATIVE_PATH rel /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${dir})
  set(${out} ${rel} PARENT_SCOPE)
endfunction()
qs_from_bin(QS_SAMPLE_FROM_BIN ${QS_DATA_DIR}/sample)
qs_from_bin(QS_MODULE_FROM_BIN ${QS_MODULE_DIR})
