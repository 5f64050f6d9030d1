/*
 * Wraps the preview in an area that scrolls only vertically and whose content height follows the
 * session's picture. The preview keeps the picture's fixed width, and a stretch takes the rest of
 * the row. Each pictureChanged signal resets the minimum height and repaints the preview.
 */
#include "editor/PreviewScrollArea.h"

#include "editor/PreviewWidget.h"
#include "render/RenderPass.h"
#include "session/CreditsSession.h"

#include <QHBoxLayout>
#include <QScrollBar>

namespace {

constexpr int kScrollStep = 40;
constexpr QRect kDisabledScrollBar(302, 0, 14, 506);

} // namespace

PreviewScrollArea::PreviewScrollArea(CreditsSession &session, QWidget *parent)
    : QScrollArea(parent), m_session(session), m_scrolledArea(new QWidget),
      m_preview(new PreviewWidget(session, m_scrolledArea))
{
    setObjectName(QStringLiteral("previewScrollArea"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kScrollStep);
    // A resizable content widget is never shorter than the viewport, so the minimum height set in
    // showPicture only decides how far the area can scroll.
    setWidgetResizable(true);

    m_preview->setFixedWidth(RenderPass::kPictureWidth);
    auto *layout = new QHBoxLayout(m_scrolledArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    layout->addStretch();

    auto *disabledScrollBar = new QScrollBar(Qt::Vertical, m_scrolledArea);
    disabledScrollBar->setObjectName(QStringLiteral("previewScrollBar"));
    disabledScrollBar->setGeometry(kDisabledScrollBar);
    // With a range of 0 to 0 and the bar disabled, it has no handle and only draws.
    disabledScrollBar->setRange(0, 0);
    disabledScrollBar->setEnabled(false);
    setWidget(m_scrolledArea);

    connect(&m_session, &CreditsSession::pictureChanged, this, &PreviewScrollArea::showPicture);
}

void PreviewScrollArea::showPicture()
{
    // The box scrolls over the used rows; it keeps the picture at least as high as itself.
    m_scrolledArea->setMinimumHeight(m_session.picture().usedHeight());
    m_preview->update();
}
