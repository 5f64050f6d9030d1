// The preview's blocks: a press chooses and frames one, the export copies it into the picture
// export window.

#include "editor/MainWindow.h"

#include "editor/EditorWindows.h"
#include "editor/PictureExportWindow.h"
#include "export/Blocks.h"

void MainWindow::chooseBlockAt(int y)
{
    // The pass wipes the old frame.
    render();
    m_selectedBlock = y / kBlockHeight + 1;
    m_picture.frameBlock(m_selectedBlock);
    showPicture();
}

void MainWindow::exportSelectedBlock()
{
    // Rendered again first, so the frame is never part of the export. Before the first press
    // no block is chosen and the window gets a black block.
    render();
    PictureExportWindow &exportWindow = *m_windows.pictureExportWindow();
    exportWindow.setPicture(m_picture.block(m_selectedBlock));
    exportWindow.exec();
}
