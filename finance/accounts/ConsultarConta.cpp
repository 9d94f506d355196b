/*
 * Implements the modal pickers as one dialog class configured by a table of differences, with
 * three thin subclasses that choose the table, the broker and the statement. List and diagram
 * share one dataset, so a move in either, by key, button or search, changes the one current row.
 * Each scroll or data change recomputes whether OK is enabled. The `Seleciona...` functions build
 * a dialog on the stack, run it and read the chosen field from that row before the dialog is
 * destroyed.
 */
#include "finance/accounts/ConsultarConta.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultasDasContas.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataTreeView.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::finance::contas {

using namespace comum;

using data::ClientDataSet;

namespace {

// The five flags follow the struct's order. Here the panel sits inside the diagram tab, the dialog
// opens on the diagram, the reload button exists, Id is hidden and rows under the root are
// top-level.
const DiferencasDoSeletor SeletorDeContas{"Form_ConsultarConta", "Consultar Contas", "Plano de Contas", "Diagrama de Contas",
                                          false, true, true, false, true};
// The only picker whose panel stands above the tabs. It has no reload button, as `Atualizar` loads
// chart accounts and not cost centres.
const DiferencasDoSeletor SeletorDeCentros{"Form_ConsultarCentroDeCustos", "Consulta Centro de Custos", "Centro de Custo",
                                           "Diagrama de Centro de Custos", true, true, false, false, true};
// Opens on the list and shows the Id column. No root key is set, since its statement does not
// leave the root out.
const DiferencasDoSeletor SeletorDeCodigos{"Form_ConsultarConta2", "Consultar Contas", "  Contas ", "Diagrama de Contas",
                                           false, false, false, true, false};

// Creates a toolbar button under its component name. The toolbar is its parent, so callers do not
// delete it.
QToolButton *botao(QToolBar *barra, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    barra->addWidget(b);
    return b;
}

} // namespace

// Builds the dialog from `d`, then loads it. The signals are connected before the load, so the
// state of OK follows the first rows too.
TForm_ConsultaDaArvore::TForm_ConsultaDaArvore(const DiferencasDoSeletor &d, remote::ConnectionBroker *conexao, const QString &sql,
                                               const QString &tipo, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QLatin1String(d.objectName));
    setWindowTitle(u8(d.caption));
    // The `Seleciona...` functions keep the dialog on the stack and read it after it closes, so Qt
    // must not delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(560, 480);
    auto *lay = new QVBoxLayout(this);

    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar1"));
    ToolButton_Anterior = botao(barra, "ToolButton_Anterior", QStringLiteral("F10"));
    ToolButton_Proximo = botao(barra, "ToolButton_Proximo", QStringLiteral("F11"));
    // Without this flag the pointer stays null, which is why the connection below tests it first.
    if (d.comAtualizar)
        ToolButton_Atualizar = botao(barra, "ToolButton_Atualizar", QStringLiteral("&Atualizar"));
    ToolButton_Ajuda = botao(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    lay->addWidget(barra);

    Panel_Diagrama = new QLabel(u8(d.painel), this);
    Panel_Diagrama->setObjectName(QStringLiteral("Panel_Diagrama"));
    Panel_Diagrama->setAlignment(Qt::AlignCenter);
    // The label is placed exactly once: here above the tabs, or further down inside the diagram
    // tab, where the layout gives it a new parent.
    if (d.painelSobreAsAbas)
        lay->addWidget(Panel_Diagrama);

    ClientDataSet_Contas = new ClientDataSet(this);
    ClientDataSet_Contas->setObjectName(QStringLiteral("ClientDataSet_Contas"));
    ClientDataSet_Contas->setRemoteServer(conexao);
    ClientDataSet_Contas->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl1"));
    QList<ColunaDaGrade> colunas;
    // Id goes in first so that "Chave" is the leftmost column.
    if (d.comChave)
        colunas << ColunaDaGrade{"Id", "Chave", 50};
    colunas << ColunaDaGrade{"Conta", "Conta", 110} << ColunaDaGrade{"ContaReduzida", "Conta Reduzida", 100}
            << ColunaDaGrade{"Descricao", "Descrição", 260};
    DBGrid_Contas = gradeDeConsulta(ClientDataSet_Contas, colunas, "DBGrid_Contas", PageControl);
    PageControl->addTab(DBGrid_Contas, u8(d.abaDaLista));

    auto *diagrama = new QWidget(PageControl);
    auto *ld = new QVBoxLayout(diagrama);
    if (!d.painelSobreAsAbas)
        ld->addWidget(Panel_Diagrama);
    DBTreeView_Diagrama = new ui::DataTreeView(diagrama);
    DBTreeView_Diagrama->setObjectName(QStringLiteral("DBTreeView_Diagrama"));
    DBTreeView_Diagrama->setHeaderHidden(true);
    DBTreeView_Diagrama->setTextFields({QStringLiteral("Conta"), QStringLiteral("Descricao")});
    // The statements of these pickers leave out the row "0000", so its children have no parent
    // node in the set; naming it as root key puts them at the top level.
    if (d.raizNoTopo)
        DBTreeView_Diagrama->setRootKey(QStringLiteral("0000"));
    ld->addWidget(DBTreeView_Diagrama);
    PageControl->addTab(diagrama, QStringLiteral("Diagrama"));
    lay->addWidget(PageControl, 1);

    auto *baixo = new QHBoxLayout;
    auto *rotulo = new QLabel(QStringLiteral("Localizar Pelo Nome"), this);
    // Kept in a local of the derived type because `setUpperCase` belongs to MaskEdit, while the
    // member is a plain QLineEdit pointer.
    auto *localizar = new ui::MaskEdit(this);
    localizar->setUpperCase(true);
    Edit_Localizar = localizar;
    Edit_Localizar->setObjectName(QStringLiteral("Edit_Localizar"));
    BitBtn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    BitBtn_OK = new QPushButton(QStringLiteral("OK"), this);
    BitBtn_OK->setObjectName(QStringLiteral("BitBtn_OK"));
    baixo->addWidget(rotulo);
    baixo->addWidget(Edit_Localizar, 1);
    baixo->addWidget(BitBtn_Cancelar);
    baixo->addWidget(BitBtn_OK);
    lay->addLayout(baixo);

    connect(BitBtn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ToolButton_Anterior, &QToolButton::clicked, this, [this] { ClientDataSet_Contas->prior(); });
    connect(ToolButton_Proximo, &QToolButton::clicked, this, [this] { ClientDataSet_Contas->next(); });
    if (ToolButton_Atualizar)
        connect(ToolButton_Atualizar, &QToolButton::clicked, this, [this] { Atualizar(); });
    connect(Edit_Localizar, &QLineEdit::textChanged, this, [this](const QString &t) { Localizar(t); });
    // Both signals are needed: one follows moves between rows, the other changes of the data
    // itself, such as a reload.
    connect(ClientDataSet_Contas, &ClientDataSet::scrolled, this, [this] { habilitaOk(); });
    connect(ClientDataSet_Contas, &ClientDataSet::dataSetChanged, this, [this] { habilitaOk(); });

    // A failed load only shows a message, so the dialog still opens, with OK disabled.
    abre(sql, tipo);
    DBTreeView_Diagrama->setDataSet(ClientDataSet_Contas);
    PageControl->setCurrentIndex(d.abreNoDiagrama ? 1 : 0);
}

TForm_ConsultaDaArvore::~TForm_ConsultaDaArvore() = default;

// Loads the list with `sql`, for the constructor and for `Atualizar`. The dataset is closed before
// its statement is replaced.
void TForm_ConsultaDaArvore::abre(const QString &sql, const QString &tipo)
{
    try {
        ClientDataSet_Contas->close();
        ClientDataSet_Contas->setCommandText(sql);
        // Each parameter is set only if the statement has it, so one routine serves them all.
        // `ContasDoTipo` takes both, Tipo and "0000" as the Id to leave out; `CodigosDoTipo` takes
        // only Tipo; `CentrosDoPicker` takes neither.
        if (ClientDataSet_Contas->findParam(QStringLiteral("Tipo")))
            ClientDataSet_Contas->setParam(QStringLiteral("Tipo"), tipo.trimmed());
        if (ClientDataSet_Contas->findParam(QStringLiteral("Id")))
            ClientDataSet_Contas->setParam(QStringLiteral("Id"), QStringLiteral("0000"));
        ClientDataSet_Contas->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Called directly as well, so the button is right even if the open failed without emitting a
    // signal.
    habilitaOk();
}

// OK only on a last-level row, also on the row the list opens on.
void TForm_ConsultaDaArvore::habilitaOk()
{
    // A closed or empty dataset, or one without ContaReduzida, gives a null field and so disables
    // OK. A value of blanks counts as empty.
    const data::Field *f = ClientDataSet_Contas->active() && !ClientDataSet_Contas->isEmpty()
        ? ClientDataSet_Contas->findField(QStringLiteral("ContaReduzida"))
        : nullptr;
    BitBtn_OK->setEnabled(f && !f->asString().trimmed().isEmpty());
}

// Runs at each change of the search text. It brings the list forward even when the text was just
// cleared, but then leaves the current row where it is.
void TForm_ConsultaDaArvore::Localizar(const QString &texto)
{
    PageControl->setCurrentIndex(0);
    // A partial key matches the start of the description: "ENER" can find "ENERGIA" but not "CONTA
    // DE ENERGIA".
    if (ClientDataSet_Contas->active() && !texto.isEmpty())
        ClientDataSet_Contas->locate(QStringLiteral("Descricao"), texto, data::LocateOption::PartialKey);
}

// Replaces the statement as well as the rows; `ContasAtualizar` has the same two parameters as
// `ContasDoTipo`, so `abre` fills both.
void TForm_ConsultaDaArvore::Atualizar() { abre(QLatin1String(ContasAtualizar), QStringLiteral("SAIDAS")); }

// F10 and F11 do what the toolbar buttons do. Escape is tested before `teclaDaTela`, which would
// close the widget as a screen; QDialog turns it into a reject instead.
void TForm_ConsultaDaArvore::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F10) {
        ClientDataSet_Contas->prior();
        return;
    }
    if (e->key() == Qt::Key_F11) {
        ClientDataSet_Contas->next();
        return;
    }
    // Escape cancels, as any dialog
    if (e->key() == Qt::Key_Escape || !teclaDaTela(this, e))
        QDialog::keyPressEvent(e);
}

// The connection module is asked for its broker even when one is given, because both are arguments
// of `ou`.
TForm_ConsultarConta::TForm_ConsultarConta(const QString &tipo, remote::ConnectionBroker *faturamento, QWidget *parent)
    : TForm_ConsultaDaArvore(SeletorDeContas, ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento), QLatin1String(ContasDoTipo),
                             tipo, parent)
{
}

// Passes an empty type, which is never used: the cost-centre statement has no parameters.
TForm_ConsultarCentroDeCustos::TForm_ConsultarCentroDeCustos(remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_ConsultaDaArvore(SeletorDeCentros, ou(licenca, shell::dmConexao().ConnectionBroker_Licenca), QLatin1String(CentrosDoPicker),
                             QString(), parent)
{
}

TForm_ConsultarConta2::TForm_ConsultarConta2(const QString &tipo, remote::ConnectionBroker *faturamento, QWidget *parent)
    : TForm_ConsultaDaArvore(SeletorDeCodigos, ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento), QLatin1String(CodigosDoTipo),
                             tipo, parent)
{
}

namespace {
// A fresh dialog per call; OK gives `campo` of the current row, anything else "".
QString escolhe(TForm_ConsultaDaArvore &d, const char *campo)
{
    // After an accepted run the dataset may still be closed or empty, for instance after a failed
    // load, so both are checked before a field is read.
    if (ui::runModal(d) != QDialog::Accepted || !d.ClientDataSet_Contas->active() || d.ClientDataSet_Contas->isEmpty())
        return {};
    const data::Field *f = d.ClientDataSet_Contas->findField(QLatin1String(campo));
    const data::Field *r = d.ClientDataSet_Contas->findField(QStringLiteral("ContaReduzida"));
    // Applies the last-level rule once more on the row itself, so the result does not depend on
    // the button's state alone. A missing field also gives "".
    if (!f || !r || r->asString().trimmed().isEmpty())
        return {};
    return f->asString();
}
} // namespace

// Returns the Id without surrounding blanks. Cancelling gives "", which callers must take as no
// choice made.
QString SelecionaPlanoDeContas(const QString &Tipo, remote::ConnectionBroker *faturamento)
{
    TForm_ConsultarConta d(Tipo, faturamento);
    return escolhe(d, "Id").trimmed();
}

QString SelecionaCentroDeCusto(remote::ConnectionBroker *licenca)
{
    TForm_ConsultarCentroDeCustos d(licenca);
    return escolhe(d, "Id").trimmed();
}

QString SelecionaCodigoDaConta(const QString &Tipo, remote::ConnectionBroker *faturamento)
{
    TForm_ConsultarConta2 d(Tipo, faturamento);
    return escolhe(d, "Conta");   // untrimmed, as the list holds it
}

} // namespace cv::finance::contas
