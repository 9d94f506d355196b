/*
 * Collects the criteria of a client statement, runs the queries behind it and opens the preview.
 * The client is set either by typing, with MaskEdit_ClienteExit looking up the name, or through
 * the search window opened by SpeedButton1Click. Imprimir then loads the duplicatas, the billing
 * contact and the account entries in turn, stopping at the first that fails, and gives the packets
 * to a report object created for that one preview. The four datasets belong to the screen and are
 * reused from one run to the next.
 */
#include "billing/relatorios/RelatorioDeExtratoDeCliente.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "billing/relatorios/ExtratoDeCliente.h"
#include "billing/relatorios/FaturasEmissao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/PesquisaCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace cv::billing::relatorios {

namespace c = consultas;

// A null broker falls back to the shared ConnectionBroker_Licenca. The datasets and the product
// list use the member, which is set before the body runs.
TForm_RelatorioDeExtratoDeCliente::TForm_RelatorioDeExtratoDeCliente(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RelatorioDeExtratoDeCliente"), QString::fromUtf8("Relatório de Extrato de Cliente"), parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    MaskEdit_Cliente = new ui::MaskEdit(this);
    MaskEdit_Cliente->setObjectName(QStringLiteral("MaskEdit_Cliente"));
    MaskEdit_Cliente->setEditMask(QLatin1String(ui::masks::Cnpj));
    // Goes with the CNPJ mask set above: the field also has to take a CPF, which has 11 digits
    // instead of 14 and is rebuilt when the user leaves the field.
    MaskEdit_Cliente->setCnpjCpf(true);
    SpeedButton1 = new QPushButton(QStringLiteral("..."), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Clique aqui para localizar o Cliente"));
    SpeedButton1->setFixedWidth(28);
    Edit_RazaoSocial = new QLineEdit(this);
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    // Read-only because the name follows from the client code; it is filled by the two client
    // handlers.
    Edit_RazaoSocial->setReadOnly(true);
    Edit_RazaoSocial->setMinimumWidth(320);
    auto *cliente = new QHBoxLayout;
    cliente->addWidget(MaskEdit_Cliente);
    cliente->addWidget(SpeedButton1);
    cliente->addWidget(Edit_RazaoSocial, 1);
    criterios()->addRow(QStringLiteral("Cliente"), cliente);
    CheckBox_BaseCnpj = new QCheckBox(QStringLiteral("Usar Base do Cnpj ?"), this);
    CheckBox_BaseCnpj->setObjectName(QStringLiteral("CheckBox_BaseCnpj"));
    criterios()->addRow(QString(), CheckBox_BaseCnpj);
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Final = novaData("DateTimePicker_Final");
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DateTimePicker_Inicio);
    periodo->addWidget(DateTimePicker_Final);
    periodo->addStretch(1);
    criterios()->addRow(QString::fromUtf8("Período"), periodo);
    ComboBox_Tipo = new QComboBox(this);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    // Imprimir passes the chosen text itself as the situation, so these words are part of the
    // criteria and not just labels.
    ComboBox_Tipo->addItems({QStringLiteral("ABERTA"), QStringLiteral("LIQUIDADA"), QStringLiteral("TODAS")});
    criterios()->addRow(QString::fromUtf8("Situação da Duplicata"), ComboBox_Tipo);
    ComboBox_Produto = new QComboBox(this);
    ComboBox_Produto->setObjectName(QStringLiteral("ComboBox_Produto"));
    criterios()->addRow(QStringLiteral("Produto"), ComboBox_Produto);

    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Duplicata = registers::novoDataSet(this, "ClientDataSet_Duplicata", m_licenca, geral);
    ClientDataSet_DuplicataContaCorrente = registers::novoDataSet(this, "ClientDataSet_DuplicataContaCorrente", m_licenca, geral);
    // The contact and client statements are fixed and given once; later runs change just their
    // parameters. The two datasets above receive their SQL in Imprimir, because it depends on the
    // criteria.
    ClientDataSet_Contato = registers::novoDataSet(this, "ClientDataSet_Contato", m_licenca, geral, QString::fromLatin1(c::ContatoDeCobranca));
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", m_licenca, geral, QString::fromLatin1(c::NomeDoCliente));
    // The products are read while the screen is being built. A remote error is shown and swallowed
    // here, so the screen still opens, with the product list left empty.
    try {
        // Items read as code, hyphen, description, for example "1-NOME". The whole text goes into
        // the criteria and into the statement's heading.
        for (const data::Row &r : registers::consulta(m_licenca, QString::fromLatin1(c::ProdutosDoExtrato)).rows)
            ComboBox_Produto->addItem(r.value(0).toString() + u'-' + r.value(1).toString());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    connect(MaskEdit_Cliente, &QLineEdit::editingFinished, this, &TForm_RelatorioDeExtratoDeCliente::MaskEdit_ClienteExit);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm_RelatorioDeExtratoDeCliente::SpeedButton1Click);
}

// Runs on editingFinished, that is, on Enter or when the field loses focus. finishTyping() must
// come first, because the value sent as P0 is read from the field after it.
void TForm_RelatorioDeExtratoDeCliente::MaskEdit_ClienteExit()
{
    MaskEdit_Cliente->finishTyping();
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->setParam(QStringLiteral("P0"), MaskEdit_Cliente->value().trimmed());
    if (!abre(ClientDataSet_Cliente, QStringLiteral("Aguarde! Pesquisando Cliente")))
        return;
    // An unknown client clears the name, so the previous client's name does not stay beside the
    // new code.
    Edit_RazaoSocial->setText(ClientDataSet_Cliente->isEmpty() ? QString()
                                                               : ClientDataSet_Cliente->fieldByName(QStringLiteral("RazaoSocial"))->asString());
}

// The name is taken from the search window's own answer, with no query here. The mask is removed
// before the value is set, because a CPF would not fit the CNPJ pattern.
void TForm_RelatorioDeExtratoDeCliente::SpeedButton1Click()
{
    MaskEdit_Cliente->setEditMask(QString());
    QString razao, cnpj;
    shell::TForm_PesquisaCliente::SelecionaCliente(razao, cnpj);
    MaskEdit_Cliente->setValue(cnpj);
    Edit_RazaoSocial->setText(razao);
}

void TForm_RelatorioDeExtratoDeCliente::Imprimir()
{
    CriteriosDoExtrato cr;
    cr.cnpj = MaskEdit_Cliente->value();
    cr.baseDoCnpj = CheckBox_BaseCnpj->isChecked();
    cr.inicio = DateTimePicker_Inicio->date();
    cr.fim = DateTimePicker_Final->date();
    cr.situacao = ComboBox_Tipo->currentText();
    cr.produto = ComboBox_Produto->currentText();
    // Both selections come from the same criteria, so the account entries are queried for the same
    // client, period and situation as the duplicatas.
    const Selecao duplicatas = selecaoDoExtrato(cr), lancamentos = selecaoDosLancamentos(cr);
    if (!abre(ClientDataSet_Duplicata, duplicatas.sql, duplicatas.params, QStringLiteral("Aguarde! Pesquisando Duplicatas")))
        return;
    ClientDataSet_Contato->setParam(QStringLiteral("Cnpj"), cr.cnpj.trimmed());
    ClientDataSet_Contato->setParam(QStringLiteral("TipoDeContato"), QStringLiteral("TELEFONE DE COBRANCA"));
    if (!abre(ClientDataSet_Contato, QStringLiteral("Aguarde! Pesquisando Duplicatas")))
        return;
    // Besides giving the message, this check guarantees a first row for the heading below. The
    // message uses the name on the screen, since there is no row to take it from.
    if (ClientDataSet_Duplicata->isEmpty()) {
        semResultado(Edit_RazaoSocial->text() + QStringLiteral(" Sem  Movimento !"));
        return;
    }
    if (!abre(ClientDataSet_DuplicataContaCorrente, lancamentos.sql, lancamentos.params, QStringLiteral("Aguarde! Pesquisando Duplicatas")))
        return;
    // The statement's reference date comes from the server, not from this machine's clock. An
    // invalid date means it could not be obtained, and the run stops there.
    const QDate hoje = dataDoServidor(m_licenca);
    if (!hoje.isValid())
        return;
    const data::DataPacket linhas = ClientDataSet_Duplicata->data();
    // Reads a column of the first row by name; first() requires the packet to have rows.
    const auto campo = [&](const char *n) { return linhas.rows.first().value(linhas.indexOf(QLatin1String(n))).toString(); };
    // The values are positional and must follow the member order of CabecalhoDoExtrato. Name,
    // address and CNPJ come from the first row, so if the base option brings several clients, that
    // row decides the heading. A missing contact is not an error and leaves its field empty.
    CabecalhoDoExtrato cab{campo("RazaoSocial"), campo("Endereco"), campo("Cidade"), campo("Cnpj"),
                           ClientDataSet_Contato->isEmpty() ? QString() : ClientDataSet_Contato->fieldByName(QStringLiteral("Contato"))->asString(),
                           cr.produto};
    // The report is a local object, destroyed when this method returns. Unlike the reference date,
    // the last argument is this machine's date and time.
    TForm_DuplicataExtratoRelatorio relatorio(linhas, ClientDataSet_DuplicataContaCorrente->data(), cr, cab, hoje,
                                              QDateTime::currentDateTime());
    relatorio.QuickRep_Extrato.preview();
}

} // namespace cv::billing::relatorios
