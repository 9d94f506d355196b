/*
 * Three screens for open duplicatas share one flow: the base class queries, filters and previews,
 * while each derived screen builds its widgets and supplies its criteria. Imprimir calls
 * criterios_() for the filter and cliente() for the client's details, so a derived screen does not
 * repeat the query or the preview. The bearer list and the choice made in it are handled by two
 * free functions that must agree on the layout of the items. The result is held in the single
 * ClientDataSet_Duplicata created by the base constructor.
 */
#include "billing/relatorios/RelatorioDuplicatasAbertas.h"

#include "billing/relatorios/CampoDoCliente.h"
#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>

namespace cv::billing::relatorios {

namespace {

// Applied in the base constructor, so a null broker is already replaced when the derived
// constructors use m_broker.
remote::ConnectionBroker *doFaturamento(remote::ConnectionBroker *b) { return b ? b : shell::dmConexao().ConnectionBroker_Faturamento; }

// The texts are read back through quebraDoTexto in criterios_(), so they must remain words that
// function recognises.
QComboBox *novaOrdem(QWidget *tela)
{
    auto *c = new QComboBox(tela);
    c->setObjectName(QStringLiteral("ComboBox_Ordem"));
    c->addItems({QStringLiteral("VENCIMENTO"), QStringLiteral("PORTADOR"), QStringLiteral("CLIENTE")});
    return c;
}

// Today by this machine's clock, not the server's.
QDate hoje() { return QDate::currentDate(); }

} // namespace

// Refills the list from scratch, so calling it again does not duplicate items. The entry for all
// bearers goes in before the query, so it is there even when the query fails and the error is just
// shown.
void preenchePortadores(QComboBox *combo, remote::ConnectionBroker *broker)
{
    combo->clear();
    combo->addItem(QStringLiteral("TODOS OS PORTADORES"));
    try {
        for (const data::Row &r : registers::consulta(broker, QString::fromLatin1(consultas::Portadores)).rows)
            combo->addItem(r.value(0).toString() + QStringLiteral("  ") + r.value(1).toString());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Index 0 is the entry for all bearers, so the screen opens without a bearer filter.
    combo->setCurrentIndex(0);
}

// Returns an empty text for no filter: index 0 is the entry for all bearers and -1 means nothing
// is selected. Otherwise the first three characters are the code, so "001  NOME" gives "001"; this
// relies on codes of three characters.
QString portadorEscolhido(const QComboBox *combo)
{
    return combo->currentIndex() <= 0 ? QString() : combo->currentText().left(3);
}

TelaDasDuplicatasAbertas::TelaDasDuplicatasAbertas(const QString &nome, const QString &legenda, remote::ConnectionBroker *broker,
                                                   QWidget *parent)
    : shell::TelaDeRelatorio(nome, legenda, parent), m_broker(doFaturamento(broker))
{
    ClientDataSet_Duplicata = registers::novoDataSet(this, "ClientDataSet_Duplicata", m_broker, QStringLiteral("DataSetProvider_Geral"));
}

// The steps common to the three screens. The criteria are read once and used for both the query
// and the report, so the two cannot differ if a widget changes in between.
void TelaDasDuplicatasAbertas::Imprimir()
{
    const CriteriosDasAbertas c = criterios_();
    const Selecao s = selecaoDasAbertas(c);
    if (!abre(ClientDataSet_Duplicata, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Duplicatas")))
        return;
    // The client screen drops cancelled invoices before the empty test, so a client whose rows are
    // all cancelled gets the message instead of a report. The other two screens test the rows as
    // they came and filter them when the report is built.
    const data::DataPacket linhas = c.tela == TelaDasAbertas::DoCliente ? semFaturasCanceladas(ClientDataSet_Duplicata->data())
                                                                         : ClientDataSet_Duplicata->data();
    if (linhas.rows.isEmpty()) {
        semResultado(mensagemVazia());
        return;
    }
    // Asked for after the empty test, so the extra queries of the client screen run just when
    // there is something to print.
    const ClienteDoRelatorio cli = cliente();
    print::previewPages(relatorioDasAbertas(semFaturasCanceladas(linhas), c, cli));
}

TForm_RelatorioDuplicatasAbertas::TForm_RelatorioDuplicatasAbertas(remote::ConnectionBroker *broker, QWidget *parent)
    : TelaDasDuplicatasAbertas(QStringLiteral("Form_RelatorioDuplicatasAbertas"), QStringLiteral("Relatório de Duplicatas em Aberto"), broker,
                               parent)
{
    DateEdit_Vencimento = novaData("DateEdit_Vencimento");
    DateEdit_Vencimento->setToolTip(QStringLiteral("Vencimento Final"));
    // Matches the unticked box: a new QCheckBox starts unchecked and emits nothing, so the handler
    // below has not run yet.
    DateEdit_Vencimento->setEnabled(false);
    CheckBox_Data = new QCheckBox(QStringLiteral("Usar Data"), this);
    CheckBox_Data->setObjectName(QStringLiteral("CheckBox_Data"));
    CheckBox_Data->setToolTip(QString::fromUtf8("Quando não esta marcado, imprime todas as duplicatas em aberto, inclusive a vencer"));
    ComboBox_Portador = new QComboBox(this);
    ComboBox_Portador->setObjectName(QStringLiteral("ComboBox_Portador"));
    ComboBox_Ordem = novaOrdem(this);
    criterios()->addRow(QString::fromUtf8("Vencimento até"), DateEdit_Vencimento);
    criterios()->addRow(QString(), CheckBox_Data);
    criterios()->addRow(QStringLiteral("Portador"), ComboBox_Portador);
    criterios()->addRow(QStringLiteral("Ordenar por"), ComboBox_Ordem);
    // Ticking the box enables the date and sets it to yesterday, replacing what was there: ticked
    // on the 10th, it proposes the 9th. Unticking leaves the date in place but disabled, and
    // criterios_() passes the box's state along with it.
    connect(CheckBox_Data, &QCheckBox::toggled, this, [this](bool ligado) {
        DateEdit_Vencimento->setEnabled(ligado);
        if (ligado)
            DateEdit_Vencimento->setDate(hoje().addDays(-1));
    });
    // The base constructor has already set m_broker by this point, which the query needs.
    preenchePortadores(ComboBox_Portador, m_broker);
}

// The limit date is copied even when the box is unticked; usarData tells selecaoDasAbertas whether
// dates were asked for. The start date keeps its default, as this screen has just a final one.
CriteriosDasAbertas TForm_RelatorioDuplicatasAbertas::criterios_() const
{
    CriteriosDasAbertas c;
    c.tela = TelaDasAbertas::Todas;
    c.quebra = quebraDoTexto(ComboBox_Ordem->currentText());
    c.usarData = CheckBox_Data->isChecked();
    c.ate = DateEdit_Vencimento->date();
    c.portador = portadorEscolhido(ComboBox_Portador);
    return c;
}

TForm_RelatorioDuplicatasAbertasNoPeriodo::TForm_RelatorioDuplicatasAbertasNoPeriodo(remote::ConnectionBroker *broker, QWidget *parent)
    : TelaDasDuplicatasAbertas(QStringLiteral("Form_RelatorioDuplicatasAbertasNoPeriodo"),
                               QStringLiteral("Relatório de Duplicatas em Aberto no Periodo"), broker, parent)
{
    DateEdit_VencimentoDe = novaData("DateEdit_VencimentoDe");
    DateEdit_VencimentoAte = novaData("DateEdit_VencimentoAte");
    CheckBox_Data = new QCheckBox(QStringLiteral("Usar Data"), this);
    CheckBox_Data->setObjectName(QStringLiteral("CheckBox_Data"));
    ComboBox_Portador = new QComboBox(this);
    ComboBox_Portador->setObjectName(QStringLiteral("ComboBox_Portador"));
    ComboBox_Ordem = novaOrdem(this);
    criterios()->addRow(QStringLiteral("Vencimento de"), DateEdit_VencimentoDe);
    criterios()->addRow(QString::fromUtf8("                      até"), DateEdit_VencimentoAte);
    criterios()->addRow(QString(), CheckBox_Data);
    criterios()->addRow(QStringLiteral("Portador"), ComboBox_Portador);
    criterios()->addRow(QStringLiteral("Quebrar por"), ComboBox_Ordem);
    // Both ends are set to yesterday, so the proposed period is a single day until the user widens
    // it.
    connect(CheckBox_Data, &QCheckBox::toggled, this, [this](bool ligado) {
        DateEdit_VencimentoDe->setEnabled(ligado);
        DateEdit_VencimentoAte->setEnabled(ligado);
        if (ligado) {
            DateEdit_VencimentoDe->setDate(hoje().addDays(-1));
            DateEdit_VencimentoAte->setDate(hoje().addDays(-1));
        }
    });
    // Must come after the connect: the change from unticked to ticked emits toggled, and the
    // handler then enables both dates and fills them. Ticked earlier, the box would leave the
    // dates as novaData made them.
    CheckBox_Data->setChecked(true);
    preenchePortadores(ComboBox_Portador, m_broker);
}

// Differs from the previous screen in having both ends of the period; the order chosen here also
// goes into quebra.
CriteriosDasAbertas TForm_RelatorioDuplicatasAbertasNoPeriodo::criterios_() const
{
    CriteriosDasAbertas c;
    c.tela = TelaDasAbertas::NoPeriodo;
    c.quebra = quebraDoTexto(ComboBox_Ordem->currentText());
    c.usarData = CheckBox_Data->isChecked();
    c.de = DateEdit_VencimentoDe->date();
    c.ate = DateEdit_VencimentoAte->date();
    c.portador = portadorEscolhido(ComboBox_Portador);
    return c;
}

TForm_RelatorioDuplicatasAbertasNoPeriodoCliente::TForm_RelatorioDuplicatasAbertasNoPeriodoCliente(remote::ConnectionBroker *broker,
                                                                                                   QWidget *parent)
    : TelaDasDuplicatasAbertas(QStringLiteral("Form_RelatorioDuplicatasAbertasNoPeriodoCliente"),
                               QStringLiteral("Relatório de Duplicatas em Aberto no Periodo - Cliente"), broker, parent)
{
    // The client field receives its own query, with :Cnpj as the parameter. Its cnpj() later
    // supplies both the filter and the two detail queries, so they refer to the same client.
    Cliente = new CampoDoCliente(this, criterios(), m_broker,
                                 QStringLiteral("Select TipoDeEndereco, Endereco, Numero, Cidade, Uf, Cnpj, RazaoSocial From CLIENTE where Cnpj=:Cnpj"));
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    criterios()->addRow(QString::fromUtf8("Período"), DateTimePicker_Inicio);
    criterios()->addRow(QString::fromUtf8("até"), DateTimePicker_Fim);
    // These two statements are fixed and take the CNPJ as P0, set in cliente() just before they
    // are opened.
    ClientDataSet_Contato = registers::novoDataSet(this, "ClientDataSet_Contato", m_broker, QStringLiteral("DataSetProvider_Geral"),
                                                   QString::fromLatin1(consultas::ContatoDoCliente));
    ClientDataSet_ClienteEndereco = registers::novoDataSet(this, "ClientDataSet_ClienteEndereco", m_broker,
                                                           QStringLiteral("DataSetProvider_Geral"), QString::fromLatin1(consultas::EnderecoDoCliente));
}

// This screen offers no order, bearer or date switch, so those criteria keep their defaults.
CriteriosDasAbertas TForm_RelatorioDuplicatasAbertasNoPeriodoCliente::criterios_() const
{
    CriteriosDasAbertas c;
    c.tela = TelaDasAbertas::DoCliente;
    c.de = DateTimePicker_Inicio->date();
    c.ate = DateTimePicker_Fim->date();
    c.cnpj = Cliente->cnpj();
    return c;
}

// Collects the contact and address for the report. It starts from a blank result and fills in what
// is found, so a client without a contact or an address still gets a report, with those fields
// empty.
ClienteDoRelatorio TForm_RelatorioDuplicatasAbertasNoPeriodoCliente::cliente()
{
    ClienteDoRelatorio r;
    const QString cnpj = Cliente->cnpj();
    ClientDataSet_Contato->setParam(QStringLiteral("P0"), cnpj);
    ClientDataSet_ClienteEndereco->setParam(QStringLiteral("P0"), cnpj);
    // The second query is not opened if the first fails. Either failure returns the blank result,
    // and Imprimir goes on to the preview with it.
    if (!abre(ClientDataSet_Contato, QStringLiteral("Aguarde! Pesquisando Cliente")) ||
        !abre(ClientDataSet_ClienteEndereco, QStringLiteral("Aguarde! Pesquisando Cliente")))
        return r;
    if (!ClientDataSet_Contato->isEmpty())
        r.contato = ClientDataSet_Contato->fieldByName(QStringLiteral("Contato"))->asString();
    if (!ClientDataSet_ClienteEndereco->isEmpty()) {
        const auto campo = [&](const char *n) { return ClientDataSet_ClienteEndereco->fieldByName(QLatin1String(n))->asString(); };
        r.razaoSocial = campo("RazaoSocial");
        r.tipoDeEndereco = campo("TipoDeEndereco");
        r.endereco = campo("Endereco");
        r.numero = campo("Numero");
        r.cidade = campo("Cidade");
        r.uf = campo("Uf");
    }
    return r;
}

} // namespace cv::billing::relatorios
