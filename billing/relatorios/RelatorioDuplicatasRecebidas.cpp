/*
 * Collects a period and, depending on the screen, a client or a bearer, and turns the matching
 * receipts into a page preview. The constructors build the fields, mostraCliente keeps the client
 * row in step with the checkbox, and Imprimir drives the rest: criterios_ reads the widgets, the
 * selection runs into ClientDataSet_CRDCC, the server's date is fetched and the pages are laid
 * out. Both screens share this path and part only where porPortador is asked. The rows come
 * through m_faturamento, the date through m_licenca.
 */
#include "billing/relatorios/RelatorioDuplicatasRecebidas.h"

#include "billing/relatorios/CampoDoCliente.h"
#include "billing/relatorios/RelatorioDuplicatasAbertas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace cv::billing::relatorios {

TForm_RelatorioDuplicatasRecebidas::TForm_RelatorioDuplicatasRecebidas(remote::ConnectionBroker *faturamento,
                                                                       remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_RelatorioDuplicatasRecebidas(QStringLiteral("Form_RelatorioDuplicatasRecebidas"),
                                         QString::fromUtf8("Relatório de Duplicatas Recebidas"), faturamento, licenca, parent)
{
}

// A null broker falls back to the matching one of dmConexao. The bearer screen enters here with
// its own name and caption, and every widget made here exists before its constructor body runs.
TForm_RelatorioDuplicatasRecebidas::TForm_RelatorioDuplicatasRecebidas(const QString &nome, const QString &legenda,
                                                                       remote::ConnectionBroker *faturamento,
                                                                       remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(nome, legenda, parent),
      m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    criterios()->addRow(QStringLiteral("Data Inicial"), DateTimePicker_Inicio);
    criterios()->addRow(QStringLiteral("Data Final"), DateTimePicker_Fim);
    CheckBox_Tudo = new QCheckBox(QStringLiteral("Todos os Clientes"), this);
    CheckBox_Tudo->setObjectName(QStringLiteral("CheckBox_Tudo"));
    CheckBox_Tudo->setChecked(true);
    criterios()->addRow(QString(), CheckBox_Tudo);
    Cliente = new CampoDoCliente(this, criterios(), m_faturamento, QStringLiteral("Select Cnpj, RazaoSocial From CLIENTE where Cnpj=:Cnpj"));
    ClientDataSet_CRDCC = registers::novoDataSet(this, "ClientDataSet_CRDCC", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    // Connected only after Cliente exists, because mostraCliente dereferences it; the
    // setChecked(true) above therefore triggers nothing.
    connect(CheckBox_Tudo, &QCheckBox::toggled, this, [this](bool todos) { mostraCliente(!todos); });
    mostraCliente(false);
}

void TForm_RelatorioDuplicatasRecebidas::mostraCliente(bool mostra)
{
    // While the base constructor runs, the virtual porPortador still answers false, even for the
    // bearer screen. The call made there is unaffected because it passes false.
    const bool pode = mostra && !porPortador();
    criterios()->setRowVisible(Cliente->linha, pode);
}

void TForm_RelatorioDuplicatasRecebidas::showEvent(QShowEvent *e)
{
    shell::TelaDeRelatorio::showEvent(e);
    // By now the virtual call reaches the derived class, so the bearer screen hides the client row
    // again on each show.
    if (porPortador())
        mostraCliente(false);
}

CriteriosDasRecebidas TForm_RelatorioDuplicatasRecebidas::criterios_() const
{
    CriteriosDasRecebidas c;
    c.inicio = DateTimePicker_Inicio->date();
    c.fim = DateTimePicker_Fim->date();
    // c.cnpj keeps its default when all clients are wanted or the report goes by bearer, so a
    // number left in the hidden field has no effect.
    if (!porPortador() && !CheckBox_Tudo->isChecked())
        c.cnpj = Cliente->cnpj();
    if (m_portador)
        c.portador = portadorEscolhido(m_portador);
    return c;
}

void TForm_RelatorioDuplicatasRecebidas::Imprimir()
{
    // Must come before criterios_, which reads the client's number from Cliente.
    if (!porPortador() && !CheckBox_Tudo->isChecked())
        Cliente->MaskEdit_Cnpj->finishTyping();
    const CriteriosDasRecebidas c = criterios_();
    const Selecao s = porPortador() ? selecaoDasRecebidasPorPortador(c) : selecaoDasRecebidas(c);
    if (!abre(ClientDataSet_CRDCC, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Duplicatas")))
        return;
    // An empty result stops here, before the date call to the other server.
    if (ClientDataSet_CRDCC->isEmpty()) {
        semResultado(QString::fromUtf8("Não há Recebimento neste Período"));
        return;
    }
    QDate hoje;
    // The date is needed for the layout: if the call fails, its message is shown and no preview
    // opens, although the rows were already loaded.
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    const QString empresa = shell::Config().RazaoSocial;
    // The layout gets the same c that selected the rows, so the criteria it receives cannot differ
    // from those of the query.
    print::previewPages(porPortador() ? relatorioDasRecebidasPorPortador(ClientDataSet_CRDCC->data(), c, hoje, empresa)
                                      : relatorioDasRecebidas(ClientDataSet_CRDCC->data(), c, hoje, empresa));
}

TForm_RelatorioDuplicatasRecebidasPorPortador::TForm_RelatorioDuplicatasRecebidasPorPortador(remote::ConnectionBroker *faturamento,
                                                                                             remote::ConnectionBroker *licenca,
                                                                                             QWidget *parent)
    : TForm_RelatorioDuplicatasRecebidas(QStringLiteral("Form_RelatorioDuplicatasRecebidasPorPortador"),
                                         QString::fromUtf8("Relatório de Duplicatas Recebidas por Portador"), faturamento, licenca, parent)
{
    // Hidden but still checked; criterios_ and Imprimir test porPortador first and do not depend
    // on it here.
    CheckBox_Tudo->hide();
    ComboBox_Portador = new QComboBox(this);
    ComboBox_Portador->setObjectName(QStringLiteral("ComboBox_Portador"));
    criterios()->addRow(QStringLiteral("Portador"), ComboBox_Portador);
    // Setting the base's pointer is what makes criterios_ fill in c.portador.
    m_portador = ComboBox_Portador;
    preenchePortadores(ComboBox_Portador, m_faturamento);
    mostraCliente(false);
}

} // namespace cv::billing::relatorios
