/*
 * Builds a dialog that views, prints, exports, copies and e-mails the CT-e of the current row in
 * the customer-service list. Each action first reloads that row into ClientDataSet_Linha, a
 * dataset of one row or none, then hands it to AcoesDoDacte or passes its keys to the e-mail
 * screen. The constructor prepares the fiscal component before the actions object that takes it by
 * reference, and fills the XML memos last. The dialog is reached either through
 * AbreOutrasFuncoesCTe, which runs it modally and deletes it itself, or through the screen
 * registry, where closing it deletes it.
 */
#include "cte/OutrasFuncoesCTe.h"

#include "cte/AcoesDoDacte.h"
#include "cte/EnvioCTeEmail.h"
#include "cte/LinhaDoAtendimento.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

const char16_t *const kAguardandoNasOutrasFuncoes =
    u"Você não pode imprimir este CT-e...\rMotivo! Este CT-e ainda não foi impresso pelo setor Operacional...";

data::FieldDef campoDaLinhaDoAtendimento(const QString &nome, data::FieldType tipo, int tamanho)
{
    data::FieldDef f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}

// The fields the DACTE actions read, as one row (none when the customer-service list has none).
data::DataPacket pacoteDaLinhaDoAtendimento(const std::optional<DadosDoAtendimento> &d)
{
    using data::FieldDef;
    using data::FieldType;
    data::DataPacket p;
    // The values appended below are matched to these fields by position alone, so both lists must
    // keep the same nine entries in the same order. A new column has to go in both at the same
    // place.
    p.fields = {campoDaLinhaDoAtendimento(QStringLiteral("FilialLancamento"), FieldType::String, 2),
                campoDaLinhaDoAtendimento(QStringLiteral("Controle"), FieldType::String, 12),
                campoDaLinhaDoAtendimento(QStringLiteral("Conhecimento"), FieldType::String, 12),
                campoDaLinhaDoAtendimento(QStringLiteral("DACTE"), FieldType::String, 50),
                campoDaLinhaDoAtendimento(QStringLiteral("VersaoManualCTe"), FieldType::String, 10),
                campoDaLinhaDoAtendimento(QStringLiteral("CodigoDoErroCte"), FieldType::String, 3),
                campoDaLinhaDoAtendimento(QStringLiteral("SituacaoDaImpressaoDoCtrc"), FieldType::String, 20),
                campoDaLinhaDoAtendimento(QStringLiteral("XML_CTe"), FieldType::Memo, 0),
                campoDaLinhaDoAtendimento(QStringLiteral("XML_CTeCancelada"), FieldType::Memo, 0)};
    // Without a row the packet still carries its field definitions, so the dataset opens with its
    // columns and simply reports itself empty.
    if (d)
        p.rows.append(data::Row{d->FilialLancamento, d->Controle, d->Conhecimento, d->DACTE, d->VersaoManualCTe, d->CodigoDoErroCte,
                                d->SituacaoDaImpressaoDoCtrc, d->XML_CTe, d->XML_CTeCancelada});
    return p;
}

// Blank or whitespace-only XML gives an empty text and never reaches the formatter.
QString formatadoDasOutrasFuncoes(const QString &xml) { return xml.trimmed().isEmpty() ? QString() : fiscal::FormatarXml(xml); }

QPushButton *botaoDasOutrasFuncoes(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setStyleSheet(QStringLiteral("text-align: left; padding: 6px"));
    return b;
}

} // namespace

// The pointer to the list is kept, not a copy of the row, so a given linha must outlive the
// dialog. A null one is accepted and behaves like a list with no current row.
TForm_OutrasFuncoesCTe::TForm_OutrasFuncoesCTe(const LinhaDoAtendimento *linha, remote::ConnectionBroker *operacional,
                                               QWidget *parent)
    : QDialog(parent), m_linha(linha), m_operacional(tela::brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_OutrasFuncoesCTe"));
    setWindowTitle(QString::fromUtf8("Outras Funcções com o CT-e (DACTE e XML)"));
    // A dialog shown without AbreOutrasFuncoesCTe frees itself on close. That function switches
    // this off because it does the delete itself.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 520);
    shell::TeclaDeAjuda(this);

    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    ClientDataSet_Linha = new data::ClientDataSet(this);
    ClientDataSet_Linha->setObjectName(QStringLiteral("ClientDataSet_Linha"));

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    ToolBar_Funcoes = tela::barra(this, "ToolBar_Funcoes");
    Action_Ajuda = tela::acao(ToolBar_Funcoes, "Action_Ajuda", QStringLiteral("Ajuda"));
    Action_Fechar = tela::acao(ToolBar_Funcoes, "Action_Fechar", QStringLiteral("&Fechar"));
    raiz->addWidget(ToolBar_Funcoes);

    auto *corpo = new QGridLayout;
    Button_Visualizar = botaoDasOutrasFuncoes(this, "Button_Visualizar", QStringLiteral("  Visualizar DACTE"));
    Button_Imprimir = botaoDasOutrasFuncoes(this, "Button_Imprimir", QStringLiteral("  Imprimir DACTE"));
    Button_GerarPdf = botaoDasOutrasFuncoes(this, "Button_GerarPdf", QStringLiteral("  Gerar PDF DACTE"));
    Button_CopiaXml = botaoDasOutrasFuncoes(this, "Button_CopiaXml", QString::fromUtf8("  Obter uma Cópia XML"));
    Button_Email = botaoDasOutrasFuncoes(this, "Button_Email", QStringLiteral("Enviar XML do CT-e e-mail"));
    int i = 0;
    for (QPushButton *b : {Button_Visualizar, Button_Imprimir, Button_GerarPdf, Button_CopiaXml, Button_Email})
        corpo->addWidget(b, i++, 0);
    // After the loop i is 5: the buttons fill rows 0 to 4, and the empty row 5 takes the spare
    // height, which keeps them packed at the top. The memo then spans i + 1 = 6 rows, beside the
    // buttons and the stretch row. Another button in the list adjusts both by itself.
    corpo->setRowStretch(i, 1);
    Memo_XmlCTe = tela::memo("Memo_XmlCTe");
    Memo_XmlCTe->setParent(this);
    corpo->addWidget(Memo_XmlCTe, 0, 1, i + 1, 1);
    corpo->setColumnStretch(1, 1);
    raiz->addLayout(corpo, 1);
    // This memo belongs to the dialog but is in no layout and stays hidden; it only holds the
    // formatted XML of the cancelled CT-e.
    Memo_XmlCancelado = tela::memo("Memo_XmlCancelado");
    Memo_XmlCancelado->setParent(this);
    Memo_XmlCancelado->hide();

    connect(Button_Visualizar, &QPushButton::clicked, this, &TForm_OutrasFuncoesCTe::Visualizar);
    connect(Button_Imprimir, &QPushButton::clicked, this, &TForm_OutrasFuncoesCTe::Imprimir);
    connect(Button_GerarPdf, &QPushButton::clicked, this, &TForm_OutrasFuncoesCTe::GerarPdf);
    connect(Button_CopiaXml, &QPushButton::clicked, this, &TForm_OutrasFuncoesCTe::CopiaXml);
    connect(Button_Email, &QPushButton::clicked, this, &TForm_OutrasFuncoesCTe::EnviarEmail);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);

    // A set-up that fails leaves the component as placed, as before.
    try {
        preparaDacte(*zazCTe1, TelaDoDacte::OutrasFuncoes);
    } catch (const std::exception &) {
    }
    m_acoes = std::make_unique<AcoesDoDacte>(TelaDoDacte::OutrasFuncoes, *zazCTe1, m_operacional);
    // The memos are filled once: the row cannot change while the screen is open.
    if (carregaLinha()) {
        Memo_XmlCTe->setPlainText(formatadoDasOutrasFuncoes(ClientDataSet_Linha->fieldByName(QStringLiteral("XML_CTe"))->asString()));
        Memo_XmlCancelado->setPlainText(
            formatadoDasOutrasFuncoes(ClientDataSet_Linha->fieldByName(QStringLiteral("XML_CTeCancelada"))->asString()));
    }
}

// Defined here because destroying the owned component and actions objects needs their full types,
// which the headers included above supply.
TForm_OutrasFuncoesCTe::~TForm_OutrasFuncoesCTe() = default;

// Reads the list's current row again, replacing whatever the dataset held, and returns false when
// there is no list or no current row. The handlers call it before touching the dataset.
bool TForm_OutrasFuncoesCTe::carregaLinha()
{
    ClientDataSet_Linha->close();
    ClientDataSet_Linha->setData(pacoteDaLinhaDoAtendimento(m_linha ? m_linha->linhaAtual() : std::nullopt));
    return !ClientDataSet_Linha->isEmpty();
}

void TForm_OutrasFuncoesCTe::Visualizar()
{
    carregaLinha();
    m_acoes->visualizar(*ClientDataSet_Linha);
}

void TForm_OutrasFuncoesCTe::GerarPdf()
{
    carregaLinha();
    m_acoes->gerarPdf(*ClientDataSet_Linha);
}

void TForm_OutrasFuncoesCTe::CopiaXml()
{
    carregaLinha();
    m_acoes->copiaDoXml(*ClientDataSet_Linha);
}

// The copies asked set the DACTE's copies, as the DACTE printing screen does. A print that failed
// is said, never passed over.
void TForm_OutrasFuncoesCTe::Imprimir()
{
    if (!carregaLinha()) {
        ui::showMessage(QString::fromUtf8("Não há Registro para ser Visualizado..."));
        return;
    }
    // Any answer below 1 ends the print quietly, before the component or the printer is involved.
    const int copias = pedeCopiasDoDacte(QString::fromUtf8("Atenção! Digite apenas núemros para este campo..."));
    if (copias < 1)
        return;
    const QString impressora = shell::ImpressoraPadrao();
    // The component is shared by all the actions, so the layout version of this row is applied
    // before printing from it.
    aplicaVersaoDaLinha(*zazCTe1, tela::campo(ClientDataSet_Linha, "VersaoManualCTe"));
    const QString codigo = tela::campo(ClientDataSet_Linha, "CodigoDoErroCte");
    // The row's status code decides whether printing goes on. With "100" it does, unless the
    // printing situation is still "AGUARDANDO IMPRESSAO"; with "101", a cancelled CT-e, only after
    // the user confirms; any other value, an empty one included, is refused with a message.
    if (codigo == QLatin1String("100")) {
        if (tela::campo(ClientDataSet_Linha, "SituacaoDaImpressaoDoCtrc") == QLatin1String("AGUARDANDO IMPRESSAO")) {
            ui::showMessage(QString::fromUtf16(kAguardandoNasOutrasFuncoes));
            return;
        }
    } else if (codigo == QLatin1String("101")) {
        if (!ui::askYesNo(QStringLiteral("Este CT-e esta Cancelado, deseja Visualizar mesmo assim?")))
            return;
    } else {
        ui::showMessage(QStringLiteral("Uso do CT-e não esta autorizado pelo SEFAZ..."));
        return;
    }
    shell::MostraProcessa(QStringLiteral("Aguarde! Visualizando o CT-e"));
    const bool foi = m_acoes->imprimir(*ClientDataSet_Linha, impressora, copias, false);
    // The wait notice is taken down before the error is shown, so the two are not on screen
    // together.
    shell::FechaProcessa();
    if (!foi)
        ui::showMessage(m_acoes->ultimoErro());
}

void TForm_OutrasFuncoesCTe::EnviarEmail()
{
    if (!carregaLinha()) {
        ui::showMessage(QString::fromUtf8("Não há nenhum CT-e selecionado para envio de e-mail..."));
        return;
    }
    // Only the two key values are passed on, not the dataset or its XML.
    EnviaCTePorEmail(tela::campo(ClientDataSet_Linha, "FilialLancamento"), tela::campo(ClientDataSet_Linha, "Controle"),
                     m_operacional);
}

void AbreOutrasFuncoesCTe(const LinhaDoAtendimento &linha, remote::ConnectionBroker *operacional)
{
    // At most one visible instance is kept: an open one is restored if minimised and brought to
    // the front, and the linha given to this call is then not used.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *aberta = qobject_cast<TForm_OutrasFuncoesCTe *>(w); aberta && aberta->isVisible()) {
            aberta->showNormal();
            aberta->raise();
            aberta->activateWindow();
            return;
        }
    auto *tela = new TForm_OutrasFuncoesCTe(&linha, operacional, QApplication::activeWindow());
    // Modal over the window that opened it only: the e-mail screen it opens stays usable.
    tela->setWindowModality(Qt::WindowModal);
    // With the attribute left on, closing would already free the dialog and the delete after
    // runModal would free it a second time.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    ui::runModal(*tela);
    delete tela;
}

void registraTelaOutrasFuncoesCTe()
{
    // The factory asks linhaDoAtendimento() each time a screen is created, not at registration, so
    // the list need not exist yet when this runs.
    ui::registerScreen(QStringLiteral("TForm_OutrasFuncoesCTe"),
                       [] { return new TForm_OutrasFuncoesCTe(linhaDoAtendimento()); });
}

} // namespace cv::cte
