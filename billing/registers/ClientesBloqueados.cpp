/*
 * Lists the blocked clients in a grid and prints the same rows as an A4 report. The constructor
 * sets the statement's parameter, builds the window and reads the rows at once. Imprimir reads
 * them again, asks the server for its date and hands the data packet to
 * RelatorioClientesBloqueados, which lays out the pages without touching the window or the server.
 * Remote errors are shown as messages, and a failed reading prints nothing.
 */
#include "billing/registers/ClientesBloqueados.h"

#include "billing/registers/CadastrosDeCobranca.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Impressao.h"
#include "shell/Processa.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

using registers::t;

// Balance and contact are scalar subqueries, so each client stays a single row however many
// duplicatas or contacts it has; a join would repeat it. Contato and Nome are fetched separately
// with the same ordering and LIMIT 1, which makes both come from the same contact as long as type
// and contact do not repeat for a client. Change the two orderings together.
const char *const SqlDosClientesBloqueados =
    "Select C.Filial, C.RazaoSocial, C.Cnpj, COALESCE((select sum(crd.Saldo) from contareceberduplicata crd, contareceber cr where "
    "crd.empresa = cr.empresa and crd.fatura = cr.fatura and crd.seriedafatura = cr.seriedafatura and cr.cnpj = c.cnpj), 0) as Saldo, "
    "(Select CC.Contato From ClienteContato CC Where (CC.Cnpj =C.Cnpj) Order by CC.TipoDeContato, CC.Contato LIMIT 1) as Contato, "
    "(Select CC.Nome From ClienteContato CC Where (CC.Cnpj =C.Cnpj) Order by CC.TipoDeContato, CC.Contato LIMIT 1) as Nome "
    "from  Cliente C where C.ClienteBloqueado =:P0 Order by C.RazaoSocial";

print::PageDocument RelatorioClientesBloqueados(const data::DataPacket &clientes, const QDate &dataDoServidor, const QString &razaoSocial)
{
    print::PageDocument doc;
    doc.setup = print::PageSetup::a4();
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = t("Relatório de Clientes Bloqueados");
    print::Canvas canvas(doc);
    shell::TImpressao imp;
    imp.DefineSistema(&canvas);
    int pagina = 0;
    // Runs once per page and counts it, so the first page shows 1. It sets font, colour, weight
    // and size again because the rows before it leave size 9 behind, and turns bold off at the end
    // for the rows that follow.
    const auto cabecalho = [&] {
        ++pagina;
        imp.DefineFonte(QStringLiteral("Courier New"));
        imp.DefineCorDaFonte(Qt::black);
        imp.Negrito(false);
        imp.DefineTamanhoDaFonte(10);
        imp.Imprime(dataDoServidor.toString(QStringLiteral("dd/MM/yyyy")), 3, 6);
        imp.Imprime(t("Pág.:") + text::formatFloat(u"0", pagina), 3, 187);
        imp.DefineTamanhoDaFonte(12);
        imp.ImprimeNegrito(t("RELATÓRIO DE CLIENTES BLOQUEADOS"), 3, 57);
        imp.DefineTamanhoDaFonte(9);
        imp.ImprimeNegrito(razaoSocial.trimmed(), 5, 3);
        imp.LinhaHorizontal(true, 6, 1, 204);
        imp.ImprimeNegrito(QStringLiteral("CNPJ"), 7, 3);
        imp.ImprimeNegrito(QStringLiteral("Razao Social"), 7, 40);
        imp.ImprimeNegrito(QStringLiteral("Telefone de Cobranca"), 7, 115);
        imp.ImprimeNegrito(QStringLiteral("Saldo Devedor"), 7, 177);
        imp.Negrito(false);
        imp.LinhaHorizontal(true, 8, 1, 204);
    };
    // Columns are found by name once, before the loop, so their order in the statement does not
    // matter.
    const int iCnpj = clientes.indexOf(QStringLiteral("Cnpj")), iRazao = clientes.indexOf(QStringLiteral("RazaoSocial")),
              iContato = clientes.indexOf(QStringLiteral("Contato")), iSaldo = clientes.indexOf(QStringLiteral("Saldo"));
    cabecalho();
    int linha = 9;
    for (const data::Row &r : clientes.rows) {
        if (linha > 60) {
            imp.NovaPagina();
            cabecalho();
            linha = 9;
        }
        imp.DefineTamanhoDaFonte(9);
        imp.Imprime(r.value(iCnpj).toString(), linha, 3);
        // Name and contact are cut to 35 and 20 characters to stay within their columns. The
        // contact is what appears under "Telefone de Cobranca".
        imp.Imprime(r.value(iRazao).toString().left(35), linha, 40);
        imp.Imprime(r.value(iContato).toString().left(20), linha, 115);
        imp.ImprimeValor(QStringLiteral("#,##0.00"), 10, linha, 183, r.value(iSaldo).toDouble());
        ++linha;
    }
    imp.LinhaHorizontal(true, linha, 1, 204);
    return doc;
}

TForm_ClientesBloqueados::TForm_ClientesBloqueados(remote::ConnectionBroker *conexao, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento(conexao))
{
    setObjectName(QStringLiteral("Form_ClientesBloqueados"));
    setWindowTitle(QStringLiteral("Relatorio de Clientes Bloqueados"));
    // The window deletes itself on closing, so a caller must not keep using its pointer
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(760, 420);
    ClientDataSet_ClientesBloqueados = registers::novoDataSet(this, "ClientDataSet_ClientesBloqueados", m_faturamento,
                                                              QStringLiteral("DataSetProvider_Geral"), QString::fromUtf8(SqlDosClientesBloqueados));
    // Set once here; Imprimir reopens the data set without setting it again.
    ClientDataSet_ClientesBloqueados->setParam(QStringLiteral("P0"), QStringLiteral("SIM"));
    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    Button_Imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    Button_Imprimir->setObjectName(QStringLiteral("Button_Imprimir"));
    Button_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("Button_Fechar"));
    h->addWidget(Button_Imprimir);
    h->addWidget(Button_Fechar);
    h->addStretch(1);
    v->addLayout(h);
    DBGrid_ClientesBloqueados = registers::novaGrade(this, "DBGrid_ClientesBloqueados", ClientDataSet_ClientesBloqueados,
                                                     {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                                      {QStringLiteral("RazaoSocial"), QStringLiteral("Razao Social"), 240, {}},
                                                      {QStringLiteral("Cnpj"), QStringLiteral("CNPJ"), 130, {}},
                                                      {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 90, QStringLiteral("#,##0.00")},
                                                      {QStringLiteral("Contato"), QStringLiteral("Contato"), 120, {}},
                                                      {QStringLiteral("Nome"), QStringLiteral("Nome"), 120, {}}});
    v->addWidget(DBGrid_ClientesBloqueados, 1);
    connect(Button_Imprimir, &QPushButton::clicked, this, &TForm_ClientesBloqueados::Imprimir);
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);

    shell::MostraProcessa(QStringLiteral("Buscando Clientes Bloqueados..."));
    try {
        ClientDataSet_ClientesBloqueados->open();
    } catch (const data::RemoteError &e) {
        // The wait window is closed before the message is shown, and again on the normal path.
        // After an error the form stays usable but without rows, and Imprimir tries the reading
        // again.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
}

// Closing and reopening makes the printout show the clients blocked now, not those at the time the
// window opened. The grid shares this data set and changes with it.
void TForm_ClientesBloqueados::Imprimir()
{
    QDate hoje;
    try {
        ClientDataSet_ClientesBloqueados->close();
        ClientDataSet_ClientesBloqueados->open();
        // The heading takes the server's date, so a wrong clock on the workstation does not reach
        // the paper. The call is inside the try because it can fail like the reading.
        hoje = m_faturamento->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ClientDataSet_ClientesBloqueados->isEmpty()) {
        ui::showMessage(t("Não há Clientes Bloqueados"));
        return;
    }
    print::previewPages(RelatorioClientesBloqueados(ClientDataSet_ClientesBloqueados->data(), hoje, shell::Config().RazaoSocial));
}

void TForm_ClientesBloqueados::keyPressEvent(QKeyEvent *e)
{
    // Escape closes the window; other keys go to the shared Ctrl+K handler first and reach QWidget
    // only when it declines them.
    if (e->key() == Qt::Key_Escape)
        close();
    else if (!registers::capturaNoCtrlK(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing
