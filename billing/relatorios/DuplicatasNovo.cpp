#include "billing/relatorios/DuplicatasNovo.h"

#include "billing/relatorios/ClienteDoReceber.h"
#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace cv::billing::relatorios {

namespace c = consultas;

namespace {

QComboBox *listaDasEmitidas(QWidget *tela, const char *nome, const QStringList &itens = {})
{
    auto *l = new QComboBox(tela);
    l->setObjectName(QLatin1String(nome));
    l->setMinimumWidth(260);
    l->addItems(itens);
    return l;
}

// "TODOS"/"TODAS", then each row's first columns joined by "-"
void itensDasEmitidas(QComboBox *lista, remote::ConnectionBroker *b, const char *sql, int colunas, const data::Params &params = {})
{
    try {
        const data::DataPacket d = registers::consulta(b, QLatin1String(sql), params);
        for (const data::Row &r : d.rows) {
            QStringList partes;
            for (int i = 0; i < colunas && i < r.size(); ++i)
                partes << r.value(i).toString().trimmed();
            lista->addItem(partes.join(u'-'));
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

} // namespace

TForm_DuplicatasNovo::TForm_DuplicatasNovo(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_DuplicatasNovo"), QStringLiteral("Relatorio de Duplicatas Emitidas (Contas a Receber)"), parent,
                             {QStringLiteral("Ajuda")}),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    ComboBox_Empresa = listaDasEmitidas(this, "ComboBox_Empresa", {QStringLiteral("TODAS")});
    itensDasEmitidas(ComboBox_Empresa, m_licenca, c::EmpresasDasEmitidas, 2);
    ComboBox_Portador = listaDasEmitidas(this, "ComboBox_Portador", {QStringLiteral("TODOS")});
    itensDasEmitidas(ComboBox_Portador, m_licenca, c::PortadoresDasEmitidas, 2);
    ComboBox_Serie = listaDasEmitidas(this, "ComboBox_Serie", {QStringLiteral("TODAS")});
    itensDasEmitidas(ComboBox_Serie, m_licenca, c::SeriesDasEmitidas, 1);
    ComboBox_Quebra = listaDasEmitidas(this, "ComboBox_Quebra",
                                       {QStringLiteral("Simples (Ordem de Fatura)"), QStringLiteral("Simples (Ordem de Sacado)"),
                                        QStringLiteral("Simples (Ordem de Vencimento)"), QString::fromUtf8("Simples (Ordem de Emissão)"),
                                        QStringLiteral("Simples (Ordem de Cidade)"), QStringLiteral("Por Portador"), QStringLiteral("Por Sacado"),
                                        QStringLiteral("Por Vendedor")});
    ComboBox_Situacao = listaDasEmitidas(this, "ComboBox_Situacao",
                                         {QStringLiteral("Abertas"), QStringLiteral("Liquidadas"), QStringLiteral("Abertas e Liquidadas"),
                                          QString::fromUtf8("Impagáveis")});
    ComboBox_Situacao->setCurrentIndex(2);
    ComboBox_Periodo = listaDasEmitidas(this, "ComboBox_Periodo",
                                        {QString::fromUtf8("Data de Emissão"), QStringLiteral("Data de Vencimento"), QString::fromUtf8("Data de Liquidação")});
    ComboBox_UF = listaDasEmitidas(this, "ComboBox_UF", {QStringLiteral("TODOS")});
    itensDasEmitidas(ComboBox_UF, m_licenca, c::EstadosDasEmitidas, 2, {{QStringLiteral("Uf"), QString()}});
    criterios()->addRow(QStringLiteral("Empresa"), ComboBox_Empresa);
    criterios()->addRow(QStringLiteral("Portador"), ComboBox_Portador);
    criterios()->addRow(QString::fromUtf8("Série da Duplicata"), ComboBox_Serie);
    criterios()->addRow(QStringLiteral("Tipo de Quebra"), ComboBox_Quebra);
    criterios()->addRow(QStringLiteral("Duplicatas"), ComboBox_Situacao);
    criterios()->addRow(QStringLiteral("Filtro de Data"), ComboBox_Periodo);
    RzDateTimeEdit_Inicio = novaData("RzDateTimeEdit_Inicio");
    RzDateTimeEdit_Fim = novaData("RzDateTimeEdit_Fim");
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(RzDateTimeEdit_Inicio);
    periodo->addWidget(new QLabel(QString::fromUtf8("até"), this));
    periodo->addWidget(RzDateTimeEdit_Fim);
    periodo->addStretch(1);
    criterios()->addRow(QString::fromUtf8("Período"), periodo);
    criterios()->addRow(QStringLiteral("Recebimento Frete na UF"), ComboBox_UF);
    Cliente = new ClienteDoReceber(this, criterios(), m_licenca, QStringLiteral("Todos os Clientes"));
    Cliente->linha->layout()->addWidget(new QLabel(QStringLiteral("99.999.999"), Cliente->linha));
    Cliente->linha->layout()->addWidget(new QLabel(QStringLiteral("/0001-01"), Cliente->linha));
    Cliente->foco = ComboBox_Empresa;
    CheckBox_Cliente = Cliente->CheckBox_Cliente;
    CheckBox_Base = Cliente->CheckBox_Base;
    MaskEdit_CnpjRem = Cliente->MaskEdit_CnpjRem;
    RzPanel_Opcoes = new QGroupBox(QString::fromUtf8("Modelo do Realatório"), this);
    RzPanel_Opcoes->setObjectName(QStringLiteral("RzPanel_Opcoes"));
    auto *opcoes = new QHBoxLayout(RzPanel_Opcoes);
    RadioButton_Sintetico = new QRadioButton(QString::fromUtf8("Sintético"), RzPanel_Opcoes);
    RadioButton_Sintetico->setObjectName(QStringLiteral("RadioButton_Sintetico"));
    RadioButton_Analitico = new QRadioButton(QString::fromUtf8("Analítico"), RzPanel_Opcoes);
    RadioButton_Analitico->setObjectName(QStringLiteral("RadioButton_Analitico"));
    RadioButton_SuperAnalitico = new QRadioButton(QString::fromUtf8("Super Analítico"), RzPanel_Opcoes);
    RadioButton_SuperAnalitico->setObjectName(QStringLiteral("RadioButton_SuperAnalitico"));
    RadioButton_Analitico->setChecked(true);
    for (QRadioButton *r : {RadioButton_Sintetico, RadioButton_Analitico, RadioButton_SuperAnalitico})
        opcoes->addWidget(r);
    criterios()->addRow(RzPanel_Opcoes);
    ProgressBar_Progresso = new QProgressBar(this);
    ProgressBar_Progresso->setObjectName(QStringLiteral("ProgressBar_Progresso"));
    ProgressBar_Progresso->setValue(0);
    criterios()->addRow(ProgressBar_Progresso);
    ClientDataSet_RelatorioSimples = registers::novoDataSet(this, "ClientDataSet_RelatorioSimples", m_licenca, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Relatorio = registers::novoDataSet(this, "ClientDataSet_Relatorio", m_licenca, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_licenca, QStringLiteral("DataSetProvider_Geral"));
    connect(ComboBox_Quebra, &QComboBox::currentIndexChanged, this, &TForm_DuplicatasNovo::mostraOpcoes);
    connect(ComboBox_Situacao, &QComboBox::currentIndexChanged, this, &TForm_DuplicatasNovo::mostraOpcoes);
    mostraOpcoes();
}

void TForm_DuplicatasNovo::mostraOpcoes() { RzPanel_Opcoes->setVisible(agrupada(QuebraDasEmitidas(ComboBox_Quebra->currentIndex()))); }

CriteriosDasDuplicatasEmitidas TForm_DuplicatasNovo::criterios_() const
{
    CriteriosDasDuplicatasEmitidas cr;
    cr.empresa = ComboBox_Empresa->currentIndex() > 0 ? ComboBox_Empresa->currentText().left(2) : QString();
    cr.portador = ComboBox_Portador->currentIndex() > 0 ? ComboBox_Portador->currentText().left(3) : QString();
    cr.serie = ComboBox_Serie->currentIndex() > 0 ? ComboBox_Serie->currentText().left(3) : QString();
    cr.uf = ComboBox_UF->currentIndex() > 0 ? ComboBox_UF->currentText().left(2) : QString();
    cr.periodo = PeriodoDasEmitidas(ComboBox_Periodo->currentIndex());
    cr.inicio = RzDateTimeEdit_Inicio->date();
    cr.fim = RzDateTimeEdit_Fim->date();
    cr.todosOsClientes = Cliente->todos();
    cr.baseDoCnpj = CheckBox_Base->isChecked();
    cr.cnpj = Cliente->escolhido();
    cr.situacao = SituacaoDasEmitidas(ComboBox_Situacao->currentIndex());
    cr.quebra = QuebraDasEmitidas(ComboBox_Quebra->currentIndex());
    return cr;
}

ModeloDasEmitidas TForm_DuplicatasNovo::modelo() const
{
    if (RadioButton_Sintetico->isChecked())
        return ModeloDasEmitidas::Sintetico;
    return RadioButton_Analitico->isChecked() ? ModeloDasEmitidas::Analitico : ModeloDasEmitidas::SuperAnalitico;
}

void TForm_DuplicatasNovo::Imprimir()
{
    const CriteriosDasDuplicatasEmitidas cr = criterios_();
    // without a chosen client the filter has nothing to compare with
    if (!cr.todosOsClientes && cr.cnpj.isEmpty()) {
        ui::showMessage(QStringLiteral("Escolha um Cliente"));
        return;
    }
    data::ClientDataSet *ds = agrupada(cr.quebra) ? ClientDataSet_Relatorio : ClientDataSet_RelatorioSimples;
    const Selecao s = selecaoDasDuplicatasEmitidas(cr);
    if (!abre(ds, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Duplicatas.")))
        return;
    ProgressBar_Progresso->setMaximum(qMax(1, ds->recordCount()));
    ProgressBar_Progresso->setValue(0);
    if (ds->isEmpty()) {
        semResultado(QStringLiteral("Sem Movimento para os Parametros Informado!"));
        return;
    }
    const shell::TConfig &cfg = shell::Config();
    CabecalhoDasEmitidas cab;
    cab.razaoSocial = cfg.RazaoSocial.trimmed();
    cab.endereco = cfg.TipoDeEndereco.trimmed() + u' ' + cfg.Endereco.trimmed() + u' ' + cfg.Numero.trimmed();
    cab.cidade = (cfg.Cidade.trimmed() + u' ' + cfg.Uf.trimmed()).trimmed();
    cab.site = cfg.Site;
    cab.impresso = QDateTime::currentDateTime();
    cab.inicio = cr.inicio;
    cab.fim = cr.fim;
    cab.primeiroTitulo = primeiroTituloDasEmitidas(ComboBox_Empresa->currentText(), ComboBox_Portador->currentText());
    cab.segundoTitulo = segundoTituloDasEmitidas(ComboBox_Serie->currentText(), ComboBox_Quebra->currentText(), ComboBox_Periodo->currentText(),
                                                 agrupada(cr.quebra) ? QString() : ComboBox_Situacao->currentText());
    const auto soma = [this, cr](const QString &empresa, const QString &chave) -> std::pair<double, double> {
        const Selecao q = somaDasDuplicatasEmitidas(cr, empresa, chave);
        if (!abre(ClientDataSet_Geral, q.sql, q.params, QStringLiteral("Aguarde! Pesquisando Duplicatas.")) || ClientDataSet_Geral->isEmpty())
            return {0, 0};
        return {ClientDataSet_Geral->field(0)->asFloat(), ClientDataSet_Geral->field(1)->asFloat()};
    };
    std::unique_ptr<LayoutDasEmitidas> layout = layoutDasEmitidas(cr, modelo(), ds->data(), cab, soma);
    layout->QuickRep.preview();
}

} // namespace cv::billing::relatorios
