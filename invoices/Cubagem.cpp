/*
 * Lets the user type the measured packages of a bill line by line, working directly on two data
 * sets that the caller hands over. A typing cycle drives it: FormActivate opens a line, leaving
 * the quantity posts it and appends the next, and leaving the height blank drops the pending line
 * and moves to the closing buttons. Function keys reach the same data through the event filter and
 * tecla. Aceitar and Sair only close the dialog with a result; lines already posted stay in the
 * caller's data set either way.
 */
#include "invoices/Cubagem.h"

#include "invoices/RegrasDaCubagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "shell/ConsultaComum.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::invoices {

namespace {

QString u8Cub(const char *t) { return QString::fromUtf8(t); }

// Refusals of the line being typed are said and the typing goes on.
template <class F> void comAvisoDaCubagem(F &&f)
{
    // SilentAbort ends the action without a word and DataSetError is shown by its message; other
    // exceptions pass through. Whatever f had still to do after the throw is skipped, so a refused
    // post in DBEdit_QuantidadeExit means that no new line is appended.
    try {
        f();
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    }
}

} // namespace

// Both data sets stay the caller's: the dialog keeps plain pointers to them, so they must outlive
// it. The window flags give a title bar without a close button.
TForm_Cubagem::TForm_Cubagem(data::ClientDataSet *notas, data::ClientDataSet *cubagem, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_notas(notas), m_cubagem(cubagem)
{
    setObjectName(QStringLiteral("Form_Cubagem"));
    setWindowTitle(QStringLiteral("Calculo da Cubagem"));
    auto *raiz = new QVBoxLayout(this);
    auto *grades = new QHBoxLayout;
    DBGrid_NotaFiscal = shell::CriaGradeConsulta(this, notas,
                                                 {{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 100, {}},
                                                  {QStringLiteral("Volumes"), QStringLiteral("Quantidade"), 80, {}}},
                                                 QStringLiteral("DBGrid_NotaFiscal"));
    DBGrid_Cubagem = shell::CriaGradeConsulta(this, cubagem,
                                              {{QStringLiteral("Altura"), {}, 70, {}},
                                               {QStringLiteral("Largura"), {}, 70, {}},
                                               {QStringLiteral("Comprimento"), QStringLiteral("Comp"), 70, {}},
                                               {QStringLiteral("Quantidade"), {}, 80, {}},
                                               {QStringLiteral("MetragemCubica"), QStringLiteral("M3"), 80, {}}},
                                              QStringLiteral("DBGrid_Cubagem"));
    grades->addWidget(DBGrid_NotaFiscal, 1);
    grades->addWidget(DBGrid_Cubagem, 2);
    raiz->addLayout(grades, 1);

    auto *edits = new QGridLayout;
    int col = 0;
    // col is captured by reference and advances on each call, so the order of the calls below is
    // the order on screen, label in row 0 and edit in row 1.
    auto edit = [&](const char *nome, const char *campo, const char *rotulo) {
        auto *e = new ui::DBEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setDataField(cubagem, QLatin1String(campo));
        edits->addWidget(new QLabel(u8Cub(rotulo), this), 0, col);
        edits->addWidget(e, 1, col++);
        return e;
    };
    DBEdit_NotaFiscal = edit("DBEdit_NotaFiscal", "NotaFiscal", "Nota fiscal");
    DBEdit_Altura = edit("DBEdit_Altura", "Altura", "Altura");
    DBEdit_Largura = edit("DBEdit_Largura", "Largura", "Largura");
    DBEdit_Comprimento = edit("DBEdit_Comprimento", "Comprimento", "Comprimento");
    DBEdit_Quantidade = edit("DBEdit_Quantidade", "Quantidade", "Quantidade");
    raiz->addLayout(edits);

    using N = ui::DataNavigator;
    DBNavigator_Cubagem = new N(cubagem, N::Next | N::Prior | N::Last | N::Insert | N::Delete | N::Post | N::Cancel, this);
    DBNavigator_Cubagem->setObjectName(QStringLiteral("DBNavigator_Cubagem"));
    for (auto [b, texto] : {std::pair{N::Next, "F11 "}, {N::Prior, "F10 "}, {N::Insert, "&Novo F5 "}, {N::Delete, "&Deletar  F8 "},
                            {N::Post, "&Gravar F6 "}, {N::Cancel, "&Cancelar F7 "}})
        DBNavigator_Cubagem->button(b)->setText(u8Cub(texto));
    DBNavigator_Cubagem->setAction(N::Delete, [this] { excluiLinha(); });
    raiz->addWidget(DBNavigator_Cubagem);

    auto *botoes = new QHBoxLayout;
    BitBtn_Aceitar = new QPushButton(QStringLiteral("Aceitar"), this);
    BitBtn_Aceitar->setObjectName(QStringLiteral("BitBtn_Aceitar"));
    // A QDialog lets Enter press an auto-default button; switching that off keeps Enter in an edit
    // from closing the dialog.
    BitBtn_Aceitar->setAutoDefault(false);
    BitBtn_Sair = new QPushButton(QStringLiteral("&Sair"), this);
    BitBtn_Sair->setObjectName(QStringLiteral("BitBtn_Sair"));
    BitBtn_Sair->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BitBtn_Aceitar);
    botoes->addWidget(BitBtn_Sair);
    raiz->addLayout(botoes);
    connect(BitBtn_Aceitar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Sair, &QPushButton::clicked, this, &QDialog::reject);

    const QList<QWidget *> saidas{BitBtn_Aceitar, BitBtn_Sair};
    ui::onFieldExit(DBEdit_Quantidade, [this] { comAvisoDaCubagem([this] { DBEdit_QuantidadeExit(); }); }, saidas);
    ui::onFieldExit(DBEdit_Altura, [this] { comAvisoDaCubagem([this] { DBEdit_AlturaExit(); }); }, saidas);
    ui::onFieldExit(DBEdit_NotaFiscal, [this] { comAvisoDaCubagem([this] { DBEdit_NotaFiscalExit(); }); }, saidas);
    // the window sees its keys before the edits do (Ctrl+K is a line edit's own otherwise)
    for (QWidget *w : std::initializer_list<QWidget *>{DBGrid_NotaFiscal, DBGrid_Cubagem, DBEdit_NotaFiscal, DBEdit_Altura,
                                                       DBEdit_Largura, DBEdit_Comprimento, DBEdit_Quantidade, BitBtn_Aceitar,
                                                       BitBtn_Sair})
        w->installEventFilter(this);
    resize(840, 440);
}

void TForm_Cubagem::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The line is prepared on each show event, not once in the constructor, so a dialog shown
    // again over the same data sets is ready for typing too.
    comAvisoDaCubagem([this] { FormActivate(); });
}

void TForm_Cubagem::FormActivate()
{
    if (!m_cubagem->active())
        return;
    // An empty set gets a new line and a browsed one is put in edit; a line already being edited
    // is left as it is, which keeps its typing.
    if (m_cubagem->isEmpty())
        m_cubagem->append();
    else if (!m_cubagem->isEditing())
        m_cubagem->edit();
    DBEdit_Altura->setFocus();
}

bool TForm_Cubagem::linhaNovaSemAltura() const
{
    // Both tests matter: a stored line whose height is zero is not in Insert state, so
    // DBEdit_NotaFiscalExit leaves it alone.
    return m_cubagem->state() == data::DataSetState::Insert && m_cubagem->fieldByName(QStringLiteral("Altura"))->asFloat() == 0;
}

void TForm_Cubagem::DBEdit_QuantidadeExit()
{
    if (!m_cubagem->active())
        return;
    // The post comes first because it can refuse the line; its exception then stops the append and
    // the move to the height.
    if (m_cubagem->isEditing())
        m_cubagem->post();
    m_cubagem->append();
    DBEdit_Altura->setFocus();
}

void TForm_Cubagem::DBEdit_AlturaExit()
{
    // Only a blank height ends the typing: a typed "0" is text and keeps the line open.
    if (!m_cubagem->active() || !DBEdit_Altura->text().trimmed().isEmpty())
        return;
    if (m_cubagem->isEditing())
        m_cubagem->cancel();
    // Tested after the cancel, so an abandoned first line does not count: with no stored line the
    // focus goes to Sair, otherwise to Aceitar.
    if (m_cubagem->isEmpty())
        BitBtn_Sair->setFocus();
    else
        BitBtn_Aceitar->setFocus();
}

void TForm_Cubagem::DBEdit_NotaFiscalExit()
{
    if (m_cubagem->active() && linhaNovaSemAltura())
        m_cubagem->cancel();
}

void TForm_Cubagem::excluiLinha()
{
    if (!m_cubagem->active() || m_cubagem->isEmpty())
        return;
    if (!ui::askYesNo(u8Cub(PerguntaExcluiCubagem)))
        return;
    // a line being typed is dropped; a stored one is deleted in the bill, to be stored with its
    // confirm or dropped by its cancel, never applied on its own
    if (m_cubagem->state() == data::DataSetState::Insert) {
        m_cubagem->cancel();
        return;
    }
    // Pending changes to the stored line are dropped first, so the removal does not start in the
    // middle of an edit.
    if (m_cubagem->isEditing())
        m_cubagem->cancel();
    m_cubagem->remove();
}

bool TForm_Cubagem::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // A key that tecla handled stops here; otherwise the watched widget would act on it as
        // well.
        if (tecla(k->key(), k->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, e);
}

bool TForm_Cubagem::tecla(int key, Qt::KeyboardModifiers mods)
{
    using N = ui::DataNavigator;
    if ((mods & Qt::ControlModifier) && key == Qt::Key_K) {
        // The hook may be unset; Ctrl+K is consumed even then, so a line edit does not delete its
        // text to the end.
        if (ui::screenHooks().capture)
            ui::screenHooks().capture(this, objectName() + QStringLiteral(" - ") + windowTitle());
        return true;
    }
    auto aperta = [this](N::Button b) {
        // what was typed reaches the line before the button acts on it
        ui::commitDataControls(this);
        DBNavigator_Cubagem->click(b);
        return true;
    };
    switch (key) {
    case Qt::Key_Escape: reject(); return true;
    case Qt::Key_F5: return aperta(N::Insert);
    case Qt::Key_F6: return aperta(N::Post);
    case Qt::Key_F7: return aperta(N::Cancel);
    case Qt::Key_F8: return aperta(N::Delete);
    // F10 and F11 step through the invoice rows, not the cubage lines the navigator is bound to,
    // so they do not go through aperta.
    case Qt::Key_F10:
        comAvisoDaCubagem([this] { m_notas->prior(); });
        return true;
    case Qt::Key_F11:
        comAvisoDaCubagem([this] { m_notas->next(); });
        return true;
    default: return false;
    }
}

} // namespace cv::invoices
