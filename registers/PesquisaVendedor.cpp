/*
 * Lets the user find a seller by part of the name and hands the choice back as a name and a
 * combined branch and seller code. SelecionaVendedor runs the dialog modally and reads the current
 * row after OK. Inside, Pesquisar runs when the edit is left or Enter is pressed, and its row
 * count decides whether OK is enabled and where the focus goes. The data set's current row is the
 * selection itself, so the grid and the previous and next buttons only have to move it.
 */
#include "registers/PesquisaVendedor.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

TForm_PesquisaVendedor::TForm_PesquisaVendedor(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_PesquisaVendedor"));
    setWindowTitle(QStringLiteral("Selecione um Vendedor"));
    // The customised hints leave a title bar without the system's close button, so the dialog is
    // ended through its own buttons, the keyboard or an empty search.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ClientDataSet_Vendedor = new data::ClientDataSet(this);
    ClientDataSet_Vendedor->setObjectName(QStringLiteral("ClientDataSet_Vendedor"));
    ClientDataSet_Vendedor->setRemoteServer(&shell::BrokerLicenca());
    ClientDataSet_Vendedor->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the edit
        // could then press one of these instead of only starting the search.
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    SpeedButton_Anterior = botao("SpeedButton_Anterior", QStringLiteral("F10"));
    SpeedButton_Proximo = botao("SpeedButton_Proximo", QStringLiteral("F11"));
    SpeedButton_Ajuda = botao("SpeedButton_Ajuda", QStringLiteral("Ajuda"));
    barra->addStretch();
    SpeedButton_Fechar = botao("SpeedButton_Fechar", QStringLiteral("&Fechar"));
    raiz->addLayout(barra);
    Edit_Pesquisa = new QLineEdit(this);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    raiz->addWidget(Edit_Pesquisa);
    DBGrid_Vendedor = shell::CriaGradeConsulta(this, ClientDataSet_Vendedor,
                                               {{QStringLiteral("Filial"), {}, 50, {}},
                                                {QStringLiteral("Vendedor"), {}, 70, {}},
                                                {QStringLiteral("Nome"), {}, 300, {}}},
                                               QStringLiteral("DBGrid_Vendedor"));
    raiz->addWidget(DBGrid_Vendedor, 1);
    // Creates both buttons and stores them in the two members, so it has to come before the lines
    // below that use Button_OK and Button_Cancelar.
    raiz->addLayout(shell::LinhaOkCancelar(this, Button_OK, Button_Cancelar));
    // There is nothing to choose until a search finds rows; from then on Pesquisar sets this state
    // each time.
    Button_OK->setEnabled(false);
    // textEdited reports only what the user types, so the setText inside does not call this
    // handler again. setText puts the cursor at the end, hence the saved position: typing in the
    // middle of a name goes on where it was.
    connect(Edit_Pesquisa, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper()) {
            const int c = Edit_Pesquisa->cursorPosition();
            Edit_Pesquisa->setText(t.toUpper());
            Edit_Pesquisa->setCursorPosition(c);
        }
    });
    // leaving for Cancelar or the toolbar closes or moves without a search
    ui::onFieldExit(Edit_Pesquisa, [this] { Pesquisar(); }, {Button_Cancelar, SpeedButton_Fechar});
    connect(Edit_Pesquisa, &QLineEdit::returnPressed, this, [this] { Pesquisar(); });
    // A double click counts as OK only while OK is enabled, so a grid without rows cannot end the
    // dialog as accepted.
    connect(DBGrid_Vendedor, &QTableView::doubleClicked, this, [this] {
        if (Button_OK->isEnabled())
            accept();
    });
    // Moving is possible only in an open data set, and before the first search it is still closed.
    connect(SpeedButton_Anterior, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Vendedor->active())
            ClientDataSet_Vendedor->prior();
    });
    connect(SpeedButton_Proximo, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Vendedor->active())
            ClientDataSet_Vendedor->next();
    });
    connect(SpeedButton_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 360);
}

void TForm_PesquisaVendedor::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Centres the dialog on the window that holds its parent. Over a 1000 by 800 window at the
    // origin, a 460 by 360 dialog moves to (499 - 229, 399 - 179) = (270, 220). Without a parent
    // the position is left as it is.
    if (QWidget *w = parentWidget() ? parentWidget()->window() : nullptr)
        move(w->geometry().center() - rect().center());
    Edit_Pesquisa->setFocus();
}

void TForm_PesquisaVendedor::Pesquisar()
{
    const QString texto = Edit_Pesquisa->text().trimmed();
    if (texto.isEmpty()) {
        reject();
        return;
    }
    // the typed text is a bound pattern, its quotes and wildcards taken literally
    const bool aberto = shell::AbreConsulta(
        *ClientDataSet_Vendedor,
        QStringLiteral("Select Filial,Vendedor,Nome from Vendedor Where Nome Like :Nome") + QLatin1String(shell::ClausulaEscape),
        {data::Param{QStringLiteral("Nome"), u'%' + shell::EscapaLike(texto) + u'%'}});
    // The rows are counted only when the query opened; a failed one counts as zero and so disables
    // OK, even if an earlier search had found sellers.
    const int linhas = aberto ? ClientDataSet_Vendedor->recordCount() : 0;
    Button_OK->setEnabled(linhas > 0);
    if (linhas == 0) {
        // The message means that the query ran without a match. After a failed opening it would be
        // untrue, so only the focus returns to the edit.
        if (aberto)
            ui::showMessage(QString::fromUtf8(MsgVendedorNaoEncontrado));
        Edit_Pesquisa->setFocus();
    } else if (linhas == 1) {
        Button_OK->setFocus();
    } else {
        DBGrid_Vendedor->setFocus();
    }
}

void TForm_PesquisaVendedor::SelecionaVendedor(QString &Nome, QString &Codigo)
{
    Nome.clear();
    Codigo.clear();
    // a new dialog each call, gone when the call ends
    TForm_PesquisaVendedor dlg(QApplication::activeWindow());
    // Both results were emptied first, so each early return leaves them empty. Besides OK, a
    // current row is required, because the fields are read from it.
    if (ui::runModal(dlg) != QDialog::Accepted || !dlg.ClientDataSet_Vendedor->active() || dlg.ClientDataSet_Vendedor->isEmpty())
        return;
    const data::ClientDataSet *v = dlg.ClientDataSet_Vendedor;
    Nome = v->fieldByName(QStringLiteral("Nome"))->asString();
    // Joins the two keys into one text, with the branch cut to two characters and the seller to
    // three: "02" and "015" give "02-015". The values are copied out here because the data set is
    // destroyed with the dialog.
    Codigo = v->fieldByName(QStringLiteral("Filial"))->asString().left(2) + u'-' + v->fieldByName(QStringLiteral("Vendedor"))->asString().left(3);
}

} // namespace cv::registers
