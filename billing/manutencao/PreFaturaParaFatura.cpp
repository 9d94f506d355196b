// The tab "Transformar Pré-Fatura em Fatura" of the maintenance screen, where the installation
// turns pre-invoices into invoices once the service invoice (NFST) exists: the loaded invoice,
// its entries, the list of pre-invoices, the conversion by the finance server's
// PreFaturaParaFatura (which checks everything again) and the print of the new invoice.
#include "billing/ImprimeFatura.h"
#include "billing/manutencao/ManutencoaDeFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

namespace {

// The accented literals in this file are UTF-8 bytes, so each one goes through this helper;
// decoding them as Latin-1 would turn "Código" into garbled text on screen.
QString u8p(const char *s) { return QString::fromUtf8(s); }

// The left joins keep a pre-invoice in the list even when it has no instalment or its customer is
// not registered. They also repeat it once per instalment: one with three rows in
// ContaReceberDuplicata shows three lines, with the same number and value but their own
// Vencimento.
constexpr auto ListaDePreFaturas =
    "Select CR.Emissao, CR.Empresa,CR.Fatura,CR.SerieDaFatura,CR.ValorDaFatura,CRD.Vencimento, C.RazaoSocial from ContaReceber CR "
    "left join ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) "
    "left join Cliente C on (CR.Cnpj=C.Cnpj) where CR.SerieDaFatura like :SerieDaFatura order by CR.Fatura ";
// The service invoice is read from Conhecimento, the same table as the freight documents, and is
// told apart by its series. The typed number serves only to find the row; the later steps work
// with the FilialLancamento and Controle that come back.
constexpr auto NotaDeServico =
    "Select C.CnpjresponsavelPeloFrete,C.FilialLancamento,C.Controle,C.SerieDoConhecimento,C.Conhecimento,C.FreteTotal,"
    "C.DataDeEmissao,P.RazaoSocial from Conhecimento C left join Cliente P on (C.CnpjResponsavelPeloFrete=P.Cnpj) where "
    "C.FilialLancamento=:FilialLancamento and C.SerieDoConhecimento=:SerieDoConhecimento and C.Conhecimento=:Conhecimento";
// Any row returned means the note already belongs to an invoice. The column order matters, because
// TransformarEmFatura reads the values by position.
constexpr auto JaFaturada = "Select Fatura,SerieDaFatura from ContaReceberConhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";

// Reads a field of the current record as trimmed text. A closed or empty dataset gives an empty
// string instead of a field access without a record, and the trimming keeps padding out of keys
// and comparisons.
QString campo(data::ClientDataSet *ds, const char *nome)
{
    return ds->active() && !ds->isEmpty() ? ds->fieldByName(QLatin1String(nome))->asString().trimmed() : QString();
}

} // namespace

// Builds the tab once. TabSheet_PreFatura and ClientDataSet_DuplicataCC must exist beforehand,
// since both are used here and neither is created here.
void TForm_ManutencoaDeFatura::montaPreFatura()
{
    auto *l = new QVBoxLayout(TabSheet_PreFatura);
    Label_PreFatura = new QLabel(TabSheet_PreFatura);
    Label_PreFatura->setObjectName(QStringLiteral("Label_PreFatura"));
    l->addWidget(Label_PreFatura);
    PageControl_PreFatura = new QTabWidget(TabSheet_PreFatura);
    PageControl_PreFatura->setObjectName(QStringLiteral("PageControl_PreFatura"));
    l->addWidget(PageControl_PreFatura, 1);
    TabSheet_Lancamentos = new QWidget;
    TabSheet_Lancamentos->setObjectName(QStringLiteral("TabSheet_Lancamentos"));
    auto *ll = new QVBoxLayout(TabSheet_Lancamentos);
    ll->addWidget(registers::novaGrade(TabSheet_Lancamentos, "DBGrid_LancamentosPreFatura", ClientDataSet_DuplicataCC,
                                       {{QStringLiteral("DataDoProcessamento"), QStringLiteral("Processamento"), 130, {}},
                                        {QStringLiteral("CodigoDeLancamento"), u8p("Código"), 50, {}},
                                        {QStringLiteral("DataDoLancamento"), u8p("Lançamento"), 90, QStringLiteral("dd/mm/yyyy")},
                                        {QStringLiteral("Debito"), u8p("Débito"), 90, QStringLiteral("#,##0.00")},
                                        {QStringLiteral("Credito"), u8p("Crédito"), 90, QStringLiteral("#,##0.00")}}));
    PageControl_PreFatura->addTab(TabSheet_Lancamentos, u8p("Lançamentos"));
    TabSheet_ListaPreFatura = new QWidget;
    TabSheet_ListaPreFatura->setObjectName(QStringLiteral("TabSheet_ListaPreFatura"));
    auto *lp = new QVBoxLayout(TabSheet_ListaPreFatura);
    // Only the query is set up at this point; AbreListaDePreFaturas supplies the series parameter
    // and opens it.
    ClientDataSet_PreFatura = registers::novoDataSet(this, "ClientDataSet_PreFatura", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                     u8p(ListaDePreFaturas));
    // Kept as a member and reused: each conversion closes it, sets the three parameters of the
    // typed note and opens it again.
    ClientDataSet_Pagador = registers::novoDataSet(this, "ClientDataSet_Pagador", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                   u8p(NotaDeServico));
    // Conversion and printing read the current record of ClientDataSet_PreFatura, not the grid, so
    // the selected row counts only because the grid is asked to move that record with the
    // selection.
    QTableView *grade = registers::novaGrade(TabSheet_ListaPreFatura, "DBGrid_PreFatura", ClientDataSet_PreFatura,
                                             {{QStringLiteral("Fatura"), QStringLiteral("Fatura"), 90, {}},
                                              {QStringLiteral("RazaoSocial"), u8p("Razão Social"), 280, {}},
                                              {QStringLiteral("Emissao"), u8p("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                              {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 90, QStringLiteral("dd/mm/yyyy")},
                                              {QStringLiteral("ValorDaFatura"), QStringLiteral("Valor da Fatura"), 100, QStringLiteral("0.00")}},
                                             registers::LinhaAtual::PelaSelecao);
    connect(grade, &QTableView::doubleClicked, this, [this] { TransformarEmFatura(); });
    lp->addWidget(grade, 1);
    Button_ImprimirPreFatura = registers::novoBotao(TabSheet_ListaPreFatura, "Button_ImprimirPreFatura", u8p("Imprimir Pré-Fatura"));
    connect(Button_ImprimirPreFatura, &QPushButton::clicked, this, [this] { ImprimirPreFatura(); });
    lp->addWidget(Button_ImprimirPreFatura, 0, Qt::AlignLeft);
    PageControl_PreFatura->addTab(TabSheet_ListaPreFatura, u8p("Pré-Fatura"));
    Button_TransformarEmFatura = registers::novoBotao(TabSheet_PreFatura, "Button_TransformarEmFatura", QStringLiteral("Transformar em Fatura"));
    // The button sits below the inner tabs and so serves both pages; TransformarEmFatura looks at
    // which page is showing to decide between the list row and the loaded invoice.
    connect(Button_TransformarEmFatura, &QPushButton::clicked, this, [this] { TransformarEmFatura(); });
    l->addWidget(Button_TransformarEmFatura, 0, Qt::AlignLeft);
    // The list is queried again each time its page comes to the front, so it reflects conversions
    // made meanwhile. Connecting after both pages are added keeps the signal sent for the first
    // added tab from reaching this handler.
    connect(PageControl_PreFatura, &QTabWidget::currentChanged, this, [this] {
        if (PageControl_PreFatura->currentWidget() == TabSheet_ListaPreFatura)
            AbreListaDePreFaturas();
    });
}

void TForm_ManutencoaDeFatura::mostraPreFatura()
{
    // The label is null until montaPreFatura has run, so a load that happens earlier may call this
    // without harm.
    if (!Label_PreFatura)
        return;
    Label_PreFatura->setText(faturaCarregada() ? daFatura("SerieDaFatura") + u'-' + daFatura("Fatura") + QStringLiteral("   ") +
                                                     daFatura("Cnpj") + u' ' + daFatura("RazaoSocial") + QStringLiteral("   ") +
                                                     daFatura("SituacaoDaFatura")
                                               : QString());
}

void TForm_ManutencoaDeFatura::AbreListaDePreFaturas()
{
    ClientDataSet_PreFatura->close();
    // The parameter is set while the dataset is closed, so that open() runs with it. The pattern
    // "P%" picks the series beginning with P, the same mark TransformarEmFatura tests on the
    // loaded invoice.
    ClientDataSet_PreFatura->setParam(QStringLiteral("SerieDaFatura"), QStringLiteral("P%"));
    ClientDataSet_PreFatura->open();
}

// Returns true only once the server has answered with an invoice number; every cancel, refusal or
// remote error returns false. Whether the user then prints does not change the result. The steps
// before the server call only read data, though step 1 may already have changed which invoice is
// loaded.
bool TForm_ManutencoaDeFatura::TransformarEmFatura()
{
    const shell::TConfig &c = shell::Config();
    // Only a non-numeric entry goes round again; every other path returns. A retry repeats step 1
    // too, so the list row is loaded once more before the question reappears.
    for (;;) {
        // 1. the pre-invoice chosen on the list, or the invoice already loaded
        if (PageControl_PreFatura->currentWidget() == TabSheet_ListaPreFatura && ClientDataSet_PreFatura->active()
            && !ClientDataSet_PreFatura->isEmpty())
            carregaChave({campo(ClientDataSet_PreFatura, "Empresa"), campo(ClientDataSet_PreFatura, "Fatura"),
                          campo(ClientDataSet_PreFatura, "SerieDaFatura")});
        // 2.
        if (!faturaCarregada()) {
            ui::showMessage(u8p("Não há nenhum documento selecionado..."));
            return false;
        }
        // The list holds only P series, but an invoice loaded by other means can be of any series,
        // so the test is needed here as well.
        if (!daFatura("SerieDaFatura").startsWith(u'P')) {
            ui::showMessage(u8p("Este documento não é uma Pré-Fatura..."));
            return false;
        }
        // 3.
        QInputDialog pergunta(this);
        pergunta.setWindowTitle(u8p("Néumero da Nota "));
        pergunta.setLabelText(u8p("Informe o número da NFST desta Pré-Fatura"));
        pergunta.setTextValue(QString());
        if (ui::runModal(pergunta) != QDialog::Accepted)
            return false;
        const QString digitado = pergunta.textValue().trimmed();
        // A blank answer counts as giving up and ends silently, unlike text that is not a number,
        // which gets a message and another try.
        if (digitado.isEmpty())
            return false;
        // 4.
        bool numero = false;
        // Only the success flag matters; the converted value is dropped and the typed text goes
        // on. "00123" passes with its zeros intact, while "12a" and a number too large for 64 bits
        // are refused.
        digitado.toLongLong(&numero);
        if (!numero) {
            ui::showMessage(u8p("Informe apenas número para este campo!"));
            continue;
        }
        // The query compares Conhecimento by equality, so the search uses this formatted text and
        // not the digits as typed.
        const QString nota = shell::IncrementaComZeros(digitado, 0, 8);
        // 5.
        ClientDataSet_Pagador->close();
        ClientDataSet_Pagador->setParam(QStringLiteral("FilialLancamento"), c.Filial);
        ClientDataSet_Pagador->setParam(QStringLiteral("SerieDoConhecimento"), QStringLiteral("NFST"));
        ClientDataSet_Pagador->setParam(QStringLiteral("Conhecimento"), nota);
        ClientDataSet_Pagador->open();
        if (ClientDataSet_Pagador->isEmpty()) {
            ui::showMessage(u8p("Nota Fiscal de Serviço não Cadastrada!"));
            return false;
        }
        // 6.
        const QString frete = QString::number(ClientDataSet_Pagador->fieldByName(QStringLiteral("FreteTotal"))->asFloat());
        // The question comes before the checks of steps 7 and 8, so a yes can still end in a
        // refusal. Answering no leaves without calling the server.
        if (!ui::askYesNo(u8p("Confirma a transformação da Pré-Fauta nº ") + daFatura("SerieDaFatura") + u'-' + daFatura("Fatura") + u'?'
                          + u'\r' + QStringLiteral("Cliente ") + campo(ClientDataSet_Pagador, "RazaoSocial") + u'\r' + u8p("Emissão em ")
                          + text::dateToStr(ClientDataSet_Pagador->fieldByName(QStringLiteral("DataDeEmissao"))->asDateTime().date())
                          + QStringLiteral(" no valor de R$ ") + frete + u'!'))
            return false;
        // 7.
        const data::DataPacket ja = registers::consulta(
            m_faturamento, u8p(JaFaturada),
            {{QStringLiteral("FilialLancamento"), campo(ClientDataSet_Pagador, "FilialLancamento")},
             {QStringLiteral("Controle"), campo(ClientDataSet_Pagador, "Controle")}});
        // Position 0 is the invoice number and position 1 the series, so this message reads
        // number-series, the reverse of the series-number order in the confirmation above.
        if (!ja.rows.isEmpty()) {
            ui::showMessage(u8p("Nota Fiscal de Serviço já esta faturado na Fatura nº ") + ja.rows[0].value(0).toString().trimmed() + u'-'
                            + ja.rows[0].value(1).toString().trimmed());
            return false;
        }
        // 8.
        const QString pagador = campo(ClientDataSet_Pagador, "CnpjResponsavelPeloFrete");
        // The comparison is on exact text, so the same CNPJ written with punctuation on one side
        // and as bare digits on the other would count as different.
        if (pagador != daFatura("Cnpj")) {
            ui::showMessage(u8p("Nota Fiscal de Serviço é referente ao CNPJ nº ") + pagador + u8p(" não será possível devido ao CNPJ da Pré-Fatura ")
                            + daFatura("Cnpj") + u8p(" ser diferente!"));
            return false;
        }
        // 9.
        QString resultado;
        try {
            // The note is identified to the server by its Controle, not by the typed number, so
            // ClientDataSet_Pagador must still be on the row found in step 5.
            resultado = m_faturamento->appServer()
                            .call(QStringLiteral("PreFaturaParaFatura"), {c.Filial, c.Empresa, daFatura("Fatura"), c.Login.trimmed(),
                                                                          campo(ClientDataSet_Pagador, "Controle")})
                            .toString()
                            .trimmed();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
            return false;
        }
        // An empty answer is treated as not converted and ends without a message.
        if (resultado.isEmpty())
            return false;
        if (ui::askYesNo(u8p("Operacão Realizada com Sucesso, o número da Fatura é ") + resultado + u'\r' + QStringLiteral("Deseja Imprimir esta Fatura?"))) {
            // The invoice number is the eight characters after the first four of the answer:
            // "ABCD00001234" gives "00001234". The series is F plus the trimmed branch, so branch
            // "01" gives "F01". The key takes number before series, while ImprimeFatura takes
            // series before number; all are strings, so the compiler would not notice a swap.
            const ChaveDaFatura nova{c.Empresa, resultado.mid(4, 8).trimmed(), QStringLiteral("F") + c.Filial.trimmed()};
            // Loading the new key makes the converted invoice the current one on the screen, and
            // printing goes ahead only if that load succeeds.
            if (carregaChave(nova))
                ImprimeFatura(nova.empresa, nova.serie, nova.fatura, QStringLiteral("0000"), true, false, false);
            // With the list closed, step 1 no longer picks up the old pre-invoice row; the list
            // fills again when its page is next entered.
            ClientDataSet_PreFatura->close();
        }
        return true;
    }
}

void TForm_ManutencoaDeFatura::ImprimirPreFatura()
{
    // Covers both a list that was never opened, or was closed after a conversion, and a query that
    // found nothing.
    if (!ClientDataSet_PreFatura->active() || ClientDataSet_PreFatura->isEmpty()) {
        ui::showMessage(u8p("Não há Pré-Fatura para ser Impressa!"));
        return;
    }
    // Prints the current list row straight from its key, leaving the loaded invoice as it is. The
    // options after the key are the same as for a newly converted invoice.
    ImprimeFatura(campo(ClientDataSet_PreFatura, "Empresa"), campo(ClientDataSet_PreFatura, "SerieDaFatura"),
                  campo(ClientDataSet_PreFatura, "Fatura"), QStringLiteral("0000"), true, false, false);
}

} // namespace cv::billing
