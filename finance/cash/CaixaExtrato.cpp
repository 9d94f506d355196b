/*
 * Shows a bank account's statement for a period on paper or in a spreadsheet, and lets one login
 * recompute its balances. Both outputs start with Pesquisa, which first has the financial server
 * renew the balance rows if the account has an opening balance, then reads the movements and the
 * account data into m_extrato and m_conta. Relatorio and GerarPlanilha work from those two
 * packets, so they depend on a search that returned true. The report object takes its own packets
 * and adds up the credits and debits while its detail rows are printed.
 */
#include "finance/cash/CaixaExtrato.h"

#include "finance/accounts/Comum.h"
#include "finance/cash/Dinheiro.h"
#include "finance/cash/FolhaDoExtrato.h"
#include "finance/cash/server/ExtratoBancario.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::caixa {

using namespace cv::finance::contas::comum;
using namespace cv::finance::caixa::extrato;
using print::ReportItem;

namespace {

// A null SaldoInicial in this row makes Pesquisa skip the balance update on the financial server.
constexpr auto SaldoInicialDaConta = "Select SaldoInicial,DataSaldoInicial from ContaBancaria where CodigoDaConta=:CodigoDaConta";
constexpr auto ContasDoExtrato = "Select CodigoDaConta,Descricao from ContaBancaria";
// the previous day's balance row comes first; the one-row limit stands in its own select
constexpr auto MovimentoDoExtrato =
    "Select ContaCaixa,Filial,Controle,TipoDeConta,Documento,Data,Historico1,ClienteFornecedorTransacao,OrdemDeLancamento,Debito,"
    "Credito,SaldoDiario,CROrdem,CPOrdem from Caixa where ContaCaixa=:ContaCaixa and Data Between :Inicio and :Fim Union Select * "
    "from (Select ContaCaixa,Filial,Controle,TipoDeConta,Documento,Data,Historico1,ClienteFornecedorTransacao,OrdemDeLancamento,"
    "Debito,Credito,SaldoDiario,CROrdem,CPOrdem from Caixa where ContaCaixa=:ContaCaixa and Data=:UltimoSaldo and "
    "OrdemDeLancamento=:OrdemDeLancamento LIMIT 1) U order by Data,OrdemDeLancamento ";
// The left joins keep the account's row even when its Empresa or Filial has no match; those
// columns then come back null and the header prints them as empty text.
constexpr auto ContaDoExtrato =
    "Select CB.CodigoDaConta,CB.Tipo,CB.Descricao,CB.Banco,CB.DigitoDoBanco,CB.Agencia,CB.DigitoDaAgencia,CB.ContaCorrente,"
    "CB.DigitoDaContaCorrente,CB.LimiteDeCredito,CB.Vencimento,CB.Gerente,CB.Fone,F.Cnpj, F.TipoDeEndereco,F.Endereco,F.Numero, "
    "F.Cidade,F.Uf,F.Bairro,F.Cep , E.RazaoSocial from ContaBancaria CB left join Empresa E on (CB.Empresa=E.Empresa) left join "
    "Filial F on (CB.Filial=F.Filial) where CB.CodigoDaConta=:CodigoDaConta";

// Each entry gives the heading, the field of MovimentoDoExtrato it is filled from, the width and,
// where needed, a cell format. A field named here must also be in that select.
constexpr shell::ColunaDaPlanilha ColunasDoExtrato[] = {
    {"Data", "Data", 12, "dd/mm/yyyy"},         {"Tipo de Documento", "TipoDeConta", 20},
    {"Documento", "Documento", 20},              {"Descrição do Lançamento", "ClienteFornecedorTransacao", 45},
    {"Credito", "Credito", 14, "#,##0.00"},      {"Débito", "Debito", 14, "#,##0.00"},
    {"Saldo", "SaldoDiario", 14, "#,##0.00"}};

// Runs one select through a data set that lives only for this call and returns its rows as a
// packet, so nothing stays open afterwards. Parameters are set by name before the open; ContaCaixa
// occurs twice in the movement select but is passed once.
data::DataPacket leExtrato(remote::ConnectionBroker *b, const char *sql, const QList<std::pair<const char *, QVariant>> &params)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(b);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QString::fromUtf8(sql));
    for (const auto &[nome, valor] : params)
        ds.setParam(QLatin1String(nome), valor);
    ds.open();
    return ds.data();
}

// A null row source gives an invalid QVariant, which reads as empty text or as 0 in the sums.
QVariant daLinha(const print::RowSource *r, const char *campo) { return r ? r->value(QLatin1String(campo)) : QVariant(); }
QString textoDaLinhaDoExtrato(const print::RowSource *r, const char *campo) { return daLinha(r, campo).toString().trimmed(); }
// Reads a column of the first row only; an unknown column or an empty packet gives an empty
// string, so the header can be built without account data.
QString daConta(const data::DataPacket &p, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 || p.rows.isEmpty() ? QString() : p.rows.first().value(i).toString().trimmed();
}
// Turns a date into midnight of that day, the form in which Pesquisa passes the period's bounds
// and the day of the previous balance.
QVariant diaDoExtrato(const QDate &d) { return QDateTime(d, QTime(0, 0)); }


} // namespace

// The parameters are moved from in the initialiser list, so the body must read m_linhas and
// m_conta, never linhas and conta. The class has to declare m_linhas before m_fonte, which is
// built from it. Several print expressions capture this, so the object must stay at one address
// while the report is in use.
TForm_ExtratoBancarioRelatorio::TForm_ExtratoBancarioRelatorio(data::DataPacket linhas, data::DataPacket conta, const QString &item,
                                                               const QDate &inicio, const QDate &fim, const QDateTime &agora)
    : m_linhas(std::move(linhas)), m_conta(std::move(conta)), m_fonte(m_linhas)
{
    m_rep.setup = print::PageSetup::a4();
    m_rep.setup.title = QString::fromUtf8("EXTRATO BANCÁRIO");
    m_rep.setData(&m_fonte);
    m_rep.setClock(agora);
    // The detail expressions add to these sums as they are evaluated. Without the reset, a second
    // run of the same report would start from the first one's totals: a single credit of 100 would
    // then total 200.
    m_rep.beforePrint = [this] { m_credito = m_debito = 0; };
    const double W = LarguraA4;
    auto &h = m_rep.pageHeader.items;
    h << rotulo(daConta(m_conta, "RazaoSocial"), 0, 0, 120, 9, true)
      << rotulo(QStringLiteral("Impresso em ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), W - 60, 0, 60, 7, false, Qt::AlignRight)
      << rotulo(QString::fromUtf8("EXTRATO BANCÁRIO"), 0, 6, W, 11, true, Qt::AlignHCenter) << rotulo(item.trimmed(), 0, 12, 120, 8, true)
      << ReportItem::systemData({}, QRectF(W - 40, 12, 40, 4), print::SystemData::PageNumber, QString::fromUtf8("Página"));
    // This changes the page number item appended just above, so nothing may be added to the header
    // between the two statements.
    h.last().align = Qt::AlignRight | Qt::AlignTop;
    QString endereco = daConta(m_conta, "TipoDeEndereco") + QLatin1Char('-') + daConta(m_conta, "Endereco");
    endereco += QLatin1Char('-') + daConta(m_conta, "Numero");
    QString bairro = daConta(m_conta, "Bairro") + QLatin1Char('-') + daConta(m_conta, "Cidade");
    bairro += QLatin1Char('-') + daConta(m_conta, "Uf");
    h << rotulo(endereco, 0, 17, 120) << rotulo(bairro, 0, 21, 120)
      << rotulo(QString::fromUtf8("Período de  ") + dataDoPeriodo(inicio) + QStringLiteral(" a ") + dataDoPeriodo(fim), W - 70, 21, 70, 7,
                false, Qt::AlignRight)
      << ReportItem::line(QRectF(0, 26, W, 0));
    // Each x is the previous x plus its width, as in 76 + 56 = 132 for CRÉDITO and 132 + 19 = 151
    // for DÉBITO. The detail and summary expressions repeat these numbers, so a column moved here
    // must be moved there too. The valor flag right-aligns a title over its amounts.
    struct Coluna { const char *titulo; double x, w; bool valor; };
    const Coluna colunas[] = {{"DATA", 0, 16, false},     {"TIPO DOCUMENTO", 16, 28, false}, {"DOCUMENTO", 44, 20, false},
                              {"PARCELA", 64, 12, false}, {"DESCRIÇÃO DO LANÇAMENTO", 76, 56, false}, {"CRÉDITO", 132, 19, true},
                              {"DÉBITO", 151, 19, true},  {"SALDO", 170, 20, true}};
    for (const Coluna &c : colunas)
        h << rotulo(QString::fromUtf8(c.titulo), c.x, 27, c.w, 7, true, c.valor ? Qt::AlignRight : Qt::AlignLeft);
    h << ReportItem::line(QRectF(0, 31.5, W, 0));
    m_rep.pageHeader.heightMm = 33;
    m_rep.pageHeader.enabled = true;

    auto &d = m_rep.detail.items;
    m_rep.detail.heightMm = 4;
    d << expressao(0, 0, 16, [](const print::RowSource *r) {
        // a balance row stands for its day's end, so it shows no date of its own
        if (textoDaLinhaDoExtrato(r, "OrdemDeLancamento") == QLatin1String(server::OrdemSaldoDiario))
            return QString();
        return daLinha(r, "Data").toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    });
    d << expressao(16, 0, 28, [](const print::RowSource *r) { return textoDaLinhaDoExtrato(r, "TipoDeConta").left(20); })
      << expressao(44, 0, 20, [](const print::RowSource *r) { return textoDaLinhaDoExtrato(r, "Documento"); })
      << expressao(64, 0, 12, [](const print::RowSource *r) {
             // The instalment comes from CROrdem, and from CPOrdem only when CROrdem is blank;
             // with both blank the cell stays empty.
             const QString cr = textoDaLinhaDoExtrato(r, "CROrdem");
             return cr.isEmpty() ? textoDaLinhaDoExtrato(r, "CPOrdem") : cr;
         })
      << expressao(76, 0, 56, [](const print::RowSource *r) { return textoDaLinhaDoExtrato(r, "ClienteFornecedorTransacao"); })
      << expressao(132, 0, 19, [this](const print::RowSource *r) {
             // Printing the cell also adds to the total, so the expression has to run once per
             // row. The sum is held in a whole-number field and converted back only in the
             // summary, which keeps rounding errors from building up over many rows. A null
             // Credito counts as 0.
             m_credito += emDezMilesimos(daLinha(r, "Credito").toDouble());
             return valorDaFolha(daLinha(r, "Credito"));
         }, Qt::AlignRight)
      << expressao(151, 0, 19, [this](const print::RowSource *r) {
             m_debito += emDezMilesimos(daLinha(r, "Debito").toDouble());
             return valorDaFolha(daLinha(r, "Debito"));
         }, Qt::AlignRight)
      << expressao(170, 0, 20, [](const print::RowSource *r) { return valorDaFolha(daLinha(r, "SaldoDiario")); }, Qt::AlignRight);

    m_rep.summary.enabled = true;
    m_rep.summary.heightMm = 7;
    // The closing balance is that of the last row in the query's order, by Data and then
    // OrdemDeLancamento. It is fixed here, when the report is built, and stays invalid if there
    // are no rows.
    const QVariant ultimo = m_linhas.rows.isEmpty() ? QVariant() : m_linhas.rows.last().value(m_linhas.indexOf(QStringLiteral("SaldoDiario")));
    // The two totals are expressions because the sums are still 0 at this point; they must be read
    // after the detail rows have been printed.
    m_rep.summary.items << ReportItem::line(QRectF(0, 0.5, W, 0))
                        << rotulo(QStringLiteral("TOTAIS"), 76, 1.5, 40, 7, true)
                        << expressao(132, 1.5, 19, [this](const print::RowSource *) { return valorDaFolha(deDezMilesimos(m_credito)); },
                                     Qt::AlignRight, true)
                        << expressao(151, 1.5, 19, [this](const print::RowSource *) { return valorDaFolha(deDezMilesimos(m_debito)); },
                                     Qt::AlignRight, true)
                        << expressao(170, 1.5, 20, [ultimo](const print::RowSource *) { return valorDaFolha(ultimo); }, Qt::AlignRight, true);
}

TForm_CaixaExtrato::TForm_CaixaExtrato(remote::ConnectionBroker *licenca, remote::ConnectionBroker *financeiro, QWidget *parent)
    : QWidget(parent), m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca)),
      m_financeiro(ou(financeiro, shell::dmConexao().ConnectionBroker_Faturamento))
{
    setObjectName(QStringLiteral("Form_CaixaExtrato"));
    setWindowTitle(u8("Extrato Bancário"));
    // Qt deletes the window once it is closed, so it must be created with new, and a pointer kept
    // to it is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(620, 220);
    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) { return botaoDaBarra(this, barra, nome, texto); };
    Button_Imprimir = botao("ToolButton_Imprimir", QStringLiteral("Imprimir"));
    Button_Planilha = botao("ToolButton_Planilha", QStringLiteral("Gerar Planilha Ecxel"));
    Button_AcertoDeSaldo = botao("ToolButton_AcertoDeSaldo", QStringLiteral("Acerto de Saldo"));
    Button_Ajuda = botao("ToolButton_Ajuda", QStringLiteral("Ajuda"));
    Button_Fechar = botao("ToolButton_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch(1);
    lay->addLayout(barra);
    auto *campos = new QFormLayout;
    auto *periodo = linhaDoPeriodo(this, DateEdit_Inicio, "DateEdit_Inicio", DateEdit_Fim, "DateEdit_Fim");
    campos->addRow(u8("Período de"), periodo);
    ComboBox_Conta = new QComboBox(this);
    ComboBox_Conta->setObjectName(QStringLiteral("ComboBox_Conta"));
    campos->addRow(QStringLiteral("Conta"), ComboBox_Conta);
    Edit_SaldoInicial = new QDoubleSpinBox(this);
    Edit_SaldoInicial->setObjectName(QStringLiteral("Edit_SaldoInicial"));
    // A QDoubleSpinBox starts with a range of 0 to 99.99 and clamps whatever lies outside it, so
    // without this line a negative balance or one of 1500.00 could be neither typed nor shown.
    Edit_SaldoInicial->setRange(-1e12, 1e12);
    Edit_SaldoInicial->setDecimals(2);
    Edit_SaldoInicial->setGroupSeparatorShown(true);
    Label_SaldoInicial = new QLabel(QStringLiteral("Saldo Inicial"), this);
    campos->addRow(Label_SaldoInicial, Edit_SaldoInicial);
    lay->addLayout(campos);
    lay->addStretch(1);
    // only the MASTER sees the recomputation; the server refuses it to every other login
    const bool master = shell::Config().Login.trimmed() == QLatin1String("MASTER");
    // The login is read once, while the window is built; an open window does not follow a later
    // change of login.
    Button_AcertoDeSaldo->setVisible(master);
    Label_SaldoInicial->setVisible(master);
    Edit_SaldoInicial->setVisible(master);
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(Button_Planilha, &QPushButton::clicked, this, [this] { GerarPlanilha(); });
    connect(Button_AcertoDeSaldo, &QPushButton::clicked, this, [this] { AcertoDeSaldo(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    protegido([this] {
        const data::DataPacket p = leExtrato(m_licenca, ContasDoExtrato, {});
        const int codigo = p.indexOf(QStringLiteral("CodigoDaConta")), descricao = p.indexOf(QStringLiteral("Descricao"));
        // The item text is more than a label: Conta cuts the account code from its start and the
        // report prints it whole in the header. The code must therefore stay in front.
        for (const data::Row &r : p.rows)
            ComboBox_Conta->addItem(r.value(codigo).toString() + QLatin1Char('-') + r.value(descricao).toString().trimmed());
        if (ComboBox_Conta->count() > 0)
            ComboBox_Conta->setCurrentIndex(0);
    });
}

// Takes the code from the front of the item, so "001-Banco" gives "001". This relies on codes of
// three characters; an empty list gives an empty string.
QString TForm_CaixaExtrato::Conta() const { return ComboBox_Conta->currentText().left(3); }

// Fills m_extrato and then m_conta for the account and period on the screen. It has no guard of
// its own: Imprimir and GerarPlanilha call it inside protegido, and a new caller should do the
// same.
bool TForm_CaixaExtrato::Pesquisa()
{
    const QString conta = Conta();
    const QDate inicio = DateEdit_Inicio->date(), fim = DateEdit_Fim->date();
    const data::DataPacket saldo = leExtrato(m_licenca, SaldoInicialDaConta, {{"CodigoDaConta", conta}});
    const int iSaldo = saldo.indexOf(QStringLiteral("SaldoInicial"));
    // Only a null opening balance skips the update; an opening balance of 0 is a value and still
    // triggers it.
    if (!saldo.rows.isEmpty() && iSaldo >= 0 && !saldo.rows.first().value(iSaldo).isNull()) {
        const shell::ProcessaNoEscopo espera(u8("Aguarde...Pesquisando Extratos"));
        const QVariant desde = saldo.rows.first().value(saldo.indexOf(QStringLiteral("DataSaldoInicial")));
        // This has to come before the movement select, which reads the balance rows that the call
        // brings up to date. The recomputation starts at DataSaldoInicial, not at the period's
        // first day.
        m_financeiro->appServer().call(QLatin1String(server::MetodoAcertoExtratoBancario),
                                       {conta, desde.toDateTime().date(), saldo.rows.first().value(iSaldo).toDouble()});
    }
    {
        // The block ends this wait object before the message about an empty period can appear.
        const shell::ProcessaNoEscopo espera(u8("Aguarde! Pesquisando Extratos."));
        // For a period from 10/03 to 20/03, UltimoSaldo is 09/03: the second half of the union
        // fetches that day's balance row, and the sort by Data puts it ahead of the movements.
        m_extrato = leExtrato(m_licenca, MovimentoDoExtrato,
                              {{"ContaCaixa", conta}, {"Inicio", diaDoExtrato(inicio)}, {"Fim", diaDoExtrato(fim)},
                               {"UltimoSaldo", diaDoExtrato(inicio.addDays(-1))}, {"OrdemDeLancamento", QLatin1String(server::OrdemSaldoDiario)}});
    }
    // The previous day's balance row counts too, so a period without movements still yields a
    // statement if that row exists. On false, m_extrato is already empty while m_conta keeps the
    // data of the last successful search.
    if (m_extrato.rows.isEmpty()) {
        ui::showMessage(u8("Não há Movimento neste Período"));
        return false;
    }
    m_conta = leExtrato(m_licenca, ContaDoExtrato, {{"CodigoDaConta", conta}});
    return true;
}

// The rows come from the last search, but the account text and the dates are read from the screen
// now. Call it right after Pesquisa returns true, before the user can change either, or the header
// will not match the rows.
std::unique_ptr<TForm_ExtratoBancarioRelatorio> TForm_CaixaExtrato::Relatorio()
{
    return std::make_unique<TForm_ExtratoBancarioRelatorio>(m_extrato, m_conta, ComboBox_Conta->currentText(), DateEdit_Inicio->date(),
                                                            DateEdit_Fim->date(), QDateTime::currentDateTime());
}

// The report is a temporary that is destroyed as soon as Mostra returns.
void TForm_CaixaExtrato::Imprimir()
{
    protegido([this] {
        if (Pesquisa())
            Relatorio()->Mostra();
    });
}

// Returns what geraPlanilhaDoExtrato gives back, or an empty string when the search finds no rows,
// since arquivo is set only after a successful Pesquisa.
QString TForm_CaixaExtrato::GerarPlanilha()
{
    QString arquivo;
    protegido([&] {
        if (!Pesquisa())
            return;
        // Account 001 gives "ExtratoBancario_001"; the period is not part of the name, so two
        // periods of one account share it.
        const QString base = QStringLiteral("ExtratoBancario_") + Conta();
        arquivo = geraPlanilhaDoExtrato(base, base, m_extrato, ColunasDoExtrato);
    });
    return arquivo;
}

// Sends the account, the period and the typed opening balance to the financial server, and does
// not refresh m_extrato.
void TForm_CaixaExtrato::AcertoDeSaldo()
{
    protegido([this] {
        const QVariant fim = m_financeiro->appServer().call(QLatin1String(server::MetodoAcertoDeSaldoExtrato),
                                                            {Conta(), DateEdit_Inicio->date(), DateEdit_Fim->date(), Edit_SaldoInicial->value()});
        // The returned balance replaces the typed one, rounded to the field's two decimals, so a
        // second click sends this value and not the one entered before.
        Edit_SaldoInicial->setValue(fim.toDouble());
    });
}

// teclaDaTela gets each key first; only those it does not take go on to QWidget's own handling.
void TForm_CaixaExtrato::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::caixa
