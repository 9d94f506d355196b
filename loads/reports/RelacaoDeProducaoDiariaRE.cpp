/*
 * Builds the filter screen of the daily production report, fetches its rows and passes them to the
 * print run, for paper or for a text file. The constructor lays out the filters, and escolha
 * gathers their values into one EscolhaDaProducao. paginas opens the three queries, or reuses
 * their rows while the query key is unchanged, asks the server for its time and returns the
 * laid-out pages; MontaRelatorio and salvaTexto both start from it. Some widget texts double as
 * values: the break and order names on the screen are the ones the sort and the break logic
 * compare. The closing function registers the report screens.
 */
#include "loads/reports/RelacaoDeProducaoDiariaRE.h"

#include "loads/reports/Consultas.h"
#include "loads/reports/EntregaDePedidosPorSetor.h"
#include "loads/reports/ImpressosDeCampanha.h"
#include "loads/reports/RelatorioDeViagemRoteirizado.h"
#include "loads/reports/RelatorioEntregaRoteirizado.h"
#include "loads/reports/RelatorioPorSetor.h"
#include "loads/reports/RelatorioProducaoMotorista.h"
#include "loads/reports/RelatorioProducaoVeiculo.h"
#include "loads/reports/TelasDeProducao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/TextFile.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/PainelDePesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cv::loads::reports {

namespace {

QString u8(const char *t) { return QString::fromUtf8(t); }

data::ClientDataSet *conjunto(QObject *dono, const char *nome, remote::ConnectionBroker *broker)
{
    return registers::novoDataSet(dono, nome, broker, QStringLiteral("DataSetProvider_Geral"));
}

// The range of 0 to 100 is in percent; the print run divides by 100 itself. The Brazilian locale
// makes the field show and read a decimal comma.
QDoubleSpinBox *percentual(QWidget *dono, const char *nome)
{
    auto *e = new QDoubleSpinBox(dono);
    e->setObjectName(QLatin1String(nome));
    e->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    e->setDecimals(2);
    e->setRange(0, 100);
    return e;
}

} // namespace

TForm_RelacaoDeProducaoDiariaRE::TForm_RelacaoDeProducaoDiariaRE(remote::ConnectionBroker *broker, remote::ConnectionBroker *licenca,
                                                                 QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RelacaoDeProducaoDiariaRE"), u8("Relatório de produção diária (R.E.)"),
                      shell::BarraDoRelatorio::doTopo(QStringLiteral("Imprimir"), false, u8("Imprimir Relatório"), true), parent),
      m_broker(shell::brokerDaTela(broker, QStringLiteral("OperacionalCadastro"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    ClientDataSet_Filial = conjunto(this, "ClientDataSet_Filial", m_broker);
    ClientDataSet_Relatorio = conjunto(this, "ClientDataSet_Relatorio", m_broker);
    ClientDataSet_RelatorioBx = conjunto(this, "ClientDataSet_RelatorioBx", m_broker);
    ClientDataSet_RelatorioBxAux = conjunto(this, "ClientDataSet_RelatorioBxAux", m_broker);

    shell::DeclaracaoDaPesquisa d;
    d.filial = "ComboBox_Filial";
    d.rotuloDaFilial = QStringLiteral("Filial");
    d.periodo = "Panel_Periodo";
    d.dataInicial = "DateEdit_DataInicial";
    d.dataFinal = "DateEdit_DataFinal";
    d.rotuloDoPeriodo = u8("Período");
    d.pesquisar = nullptr;
    m_painel = new shell::PainelDePesquisa(this);
    // The panel learns of the declaration d only in montaLinha, so its branch and date widgets can
    // be used only after this call.
    criterios()->addRow(m_painel->montaLinha(d, {}));
    ComboBox_Filial = m_painel->filial;
    // A failed branch query is shown as a message and the screen still opens; without the catch
    // the exception would leave the constructor and no screen would exist.
    try {
        m_painel->carregaFiliais(ClientDataSet_Filial, QLatin1String(consulta::Filiais));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }

    auto *taxas = new QHBoxLayout;
    RxCalcEdit_Imposto = percentual(this, "RxCalcEdit_Imposto");
    RxCalcEdit_Seguro = percentual(this, "RxCalcEdit_Seguro");
    RxCalcEdit_Adm = percentual(this, "RxCalcEdit_Adm");
    for (auto [rotulo, e] : {std::pair{"Impostos", RxCalcEdit_Imposto}, std::pair{"Seguro", RxCalcEdit_Seguro},
                             std::pair{"Tx. Adm", RxCalcEdit_Adm}}) {
        taxas->addWidget(new QLabel(QLatin1String(rotulo), this));
        taxas->addWidget(e);
    }
    CheckBox_Aliquotas = new QCheckBox(u8("Imprimir alíquotas utilizadas"), this);
    CheckBox_Aliquotas->setObjectName(QStringLiteral("CheckBox_Aliquotas"));
    CheckBox_Aliquotas->setChecked(true);
    taxas->addWidget(CheckBox_Aliquotas);
    taxas->addStretch();
    criterios()->addRow(taxas);

    ComboBox_TipoRelatorio = new QComboBox(this);
    ComboBox_TipoRelatorio->setObjectName(QStringLiteral("ComboBox_TipoRelatorio"));
    // The positions matter, not the texts: escolha takes index 0 as the analytic form, so a new
    // entry must not go in front.
    ComboBox_TipoRelatorio->addItems({u8("ANALÍTICO"), u8("SINTÉTICO")});
    criterios()->addRow(QStringLiteral("Tipo"), ComboBox_TipoRelatorio);

    auto *grupo = new QGroupBox(QStringLiteral(" Agrupamento "), this);
    grupo->setObjectName(QStringLiteral("RadioGroup_Grupo"));
    auto *g = new QHBoxLayout(grupo);
    // The captions are also the break values. escolha copies the checked button's text into
    // quebra, which is compared with these unaccented words, so a reworded caption would change
    // how the report breaks.
    for (const char *item : {"MOTORISTA", "EMISSAO", "REGIAO", "NENHUM"}) {
        auto *r = new QRadioButton(QLatin1String(item), grupo);
        r->setObjectName(QStringLiteral("RadioButton_") + QLatin1String(item));
        g->addWidget(r);
        RadioGroup_Grupo.append(r);
    }
    // NENHUM is the last button added and starts checked. The buttons share one parent, so Qt
    // keeps a single one checked.
    RadioGroup_Grupo.last()->setChecked(true);

    auto *ordem = new QGridLayout;
    ListBox_OrdemDisponivel = new QListWidget(this);
    ListBox_OrdemDisponivel->setObjectName(QStringLiteral("ListBox_OrdemDisponivel"));
    // This list stays alphabetical, also for entries that come back from the other side. The list
    // of chosen orders is left unsorted, because its sequence is the sort priority.
    ListBox_OrdemDisponivel->setSortingEnabled(true);
    ListBox_OrdemDisponivel->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Each text becomes a sort field once its blanks are removed, as "NOME DO GRUPO" becomes
    // NOMEDOGRUPO. An entry added here needs a matching field in corridaDaProducao, or choosing it
    // has no effect.
    ListBox_OrdemDisponivel->addItems({QStringLiteral("CUSTO FRETE"), QStringLiteral("EMISSAO"), QStringLiteral("LUCRO"),
                                       QStringLiteral("NOME DO GRUPO"), QStringLiteral("NOME MOTORISTA"),
                                       QStringLiteral("PERCENTUAL DE LUCRO")});
    ListBox_Ordem = new QListWidget(this);
    ListBox_Ordem->setObjectName(QStringLiteral("ListBox_Ordem"));
    ListBox_Ordem->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox_Ordem->addItem(QStringLiteral("RELACAO DE ENTREGA"));
    auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    BitBtn_Seleciona = botao("BitBtn_Seleciona", QStringLiteral(">"));
    BitBtn_Disponibiliza = botao("BitBtn_Disponibiliza", QStringLiteral("<"));
    BitBtn_Sobe = botao("BitBtn_Sobe", QStringLiteral("Sobe"));
    BitBtn_Desce = botao("BitBtn_Desce", QStringLiteral("Desce"));
    auto *meio = new QVBoxLayout;
    meio->addWidget(BitBtn_Seleciona);
    meio->addWidget(BitBtn_Disponibiliza);
    auto *lado = new QVBoxLayout;
    lado->addWidget(BitBtn_Sobe);
    lado->addWidget(BitBtn_Desce);
    ordem->addWidget(new QLabel(u8("Disponíveis"), this), 0, 0);
    ordem->addWidget(new QLabel(QStringLiteral("Ordem"), this), 0, 2);
    ordem->addWidget(ListBox_OrdemDisponivel, 1, 0);
    ordem->addLayout(meio, 1, 1);
    ordem->addWidget(ListBox_Ordem, 1, 2);
    ordem->addLayout(lado, 1, 3);
    auto *linha = new QHBoxLayout;
    linha->addWidget(grupo);
    linha->addLayout(ordem, 1);
    criterios()->addRow(linha);
    // Buttons and double clicks share one routine that moves whatever is selected, so several
    // entries can go across in one step.
    connect(BitBtn_Seleciona, &QPushButton::clicked, this, [this] { moveEntradas(ListBox_OrdemDisponivel, ListBox_Ordem); });
    connect(BitBtn_Disponibiliza, &QPushButton::clicked, this, [this] { moveEntradas(ListBox_Ordem, ListBox_OrdemDisponivel); });
    connect(ListBox_OrdemDisponivel, &QListWidget::itemDoubleClicked, this,
            [this] { moveEntradas(ListBox_OrdemDisponivel, ListBox_Ordem); });
    connect(ListBox_Ordem, &QListWidget::itemDoubleClicked, this, [this] { moveEntradas(ListBox_Ordem, ListBox_OrdemDisponivel); });
    connect(BitBtn_Sobe, &QPushButton::clicked, this, [this] { sobeDesce(-1); });
    connect(BitBtn_Desce, &QPushButton::clicked, this, [this] { sobeDesce(1); });

    BitBtn_SalvarTexto = botao("BitBtn_SalvarTexto", QStringLiteral("Salvar em Texto"));
    connect(BitBtn_SalvarTexto, &QPushButton::clicked, this, [this] {
        const QString caminho = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar"),
                                                             os::dialogStartPath(QStringLiteral("ProducaoPorRelacaoDeEntrega.txt")),
                                                             QStringLiteral("Plain Text (TXT) (*.txt)"));
        // A cancelled dialog returns an empty path, and then no query runs and no file is written.
        if (!caminho.isEmpty())
            salvaTexto(caminho);
    });
    raiz()->addWidget(BitBtn_SalvarTexto, 0, Qt::AlignRight);
}

// takeItem gives up ownership of the item and addItem hands it to the other list, so nothing is
// copied or deleted. selectedItems returns its own list, which stays valid while items leave de.
void TForm_RelacaoDeProducaoDiariaRE::moveEntradas(QListWidget *de, QListWidget *para)
{
    for (QListWidgetItem *i : de->selectedItems())
        para->addItem(de->takeItem(de->row(i)));
}

// passo is -1 for up and 1 for down. Without a current row currentRow is -1, and that case, like a
// move past either end, does nothing.
void TForm_RelacaoDeProducaoDiariaRE::sobeDesce(int passo)
{
    const int atual = ListBox_Ordem->currentRow();
    const int nova = atual + passo;
    if (atual < 0 || nova < 0 || nova >= ListBox_Ordem->count())
        return;
    // The item is taken out before the insertion, so nova counts in the shortened list: with A, B,
    // C and A moving down, B, C remain and A goes in at 1, giving B, A, C. Selecting the new row
    // lets repeated clicks carry the same entry on.
    ListBox_Ordem->insertItem(nova, ListBox_Ordem->takeItem(atual));
    ListBox_Ordem->setCurrentRow(nova);
}

EscolhaDaProducao TForm_RelacaoDeProducaoDiariaRE::escolha() const
{
    EscolhaDaProducao e;
    e.filial = ComboBox_Filial->currentText();
    e.inicio = m_painel->inicio->date();
    e.fim = m_painel->fim->date();
    e.imposto = RxCalcEdit_Imposto->value();
    e.seguro = RxCalcEdit_Seguro->value();
    e.adm = RxCalcEdit_Adm->value();
    e.analitico = ComboBox_TipoRelatorio->currentIndex() == 0;
    e.aliquotas = CheckBox_Aliquotas->isChecked();
    for (QRadioButton *r : RadioGroup_Grupo)
        if (r->isChecked())
            e.quebra = r->text();
    // The struct starts with "RELACAO DE ENTREGA" in ordem, which has to go before the screen's
    // entries are added. An empty list on the screen is valid, since camposDaOrdem appends the
    // list's key in any case.
    e.ordem.clear();
    for (int i = 0; i < ListBox_Ordem->count(); ++i)
        e.ordem.append(ListBox_Ordem->item(i)->text());
    return e;
}

// Returns no value when a query fails, when the period has no rows or when the server's time
// cannot be read; callers then simply stop.
std::optional<QList<PaginaDaGrade>> TForm_RelacaoDeProducaoDiariaRE::paginas()
{
    const EscolhaDaProducao e = escolha();
    const data::Params params = m_painel->parametros(QStringLiteral("Filial"), QStringLiteral("DataInicial"), QStringLiteral("DataFinal"));
    // Only what changes the queries is in the key. Rates, break and order are applied later by the
    // print run, so changing them lays the report out again from the rows already open. Those rows
    // do not show later changes in the database while the key stays the same.
    const QString chave = QStringLiteral("%1|%2|%3|%4").arg(e.analitico).arg(e.filial, text::dateToStr(e.inicio), text::dateToStr(e.fim));
    // the open rows serve again while form, branch and dates stay
    if (!ClientDataSet_Relatorio->active() || chave != m_chaveDaConsulta) {
        // The key is cleared first and set again only after all three queries have opened. If the
        // second fails, the next call fetches everything again and does not mix new rows with
        // written-off rows of an earlier search.
        m_chaveDaConsulta.clear();
        // The chain stops at the first query that fails. The main and written-off queries must be
        // of the same form, because valores matches their rows by group key and reads them
        // according to analitico.
        if (!abre(ClientDataSet_Relatorio, QLatin1String(e.analitico ? consulta::ProducaoAnalitica : consulta::ProducaoSintetica), params,
                  u8("Aguarde! Pesquisando Manifestos de Viagem")) ||
            !abre(ClientDataSet_RelatorioBx, QLatin1String(e.analitico ? consulta::BaixadasAnalitica : consulta::BaixadasSintetica),
                  params, QString()) ||
            !abre(ClientDataSet_RelatorioBxAux, QLatin1String(consulta::TotaisDasBaixadas), params, QString()))
            return std::nullopt;
        m_chaveDaConsulta = chave;
    }
    if (ClientDataSet_Relatorio->isEmpty()) {
        semResultado(u8("Não há movimento para este período"));
        return std::nullopt;
    }
    QString dataHora;
    try {
        // The time is asked for on each run, even when the rows are reused, so the page head shows
        // when this listing was made and does not depend on the local clock.
        dataHora = text::dateTimeToStr(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const std::exception &ex) {
        ui::showMessage(QString::fromUtf8(ex.what()));
        return std::nullopt;
    }
    return corridaDaProducao(e, dataHora, linhasDaProducao(ClientDataSet_Relatorio->data()),
                             linhasBaixadas(ClientDataSet_RelatorioBx->data()), totaisDasBaixadas(ClientDataSet_RelatorioBxAux->data()));
}

std::optional<print::PageDocument> TForm_RelacaoDeProducaoDiariaRE::MontaRelatorio()
{
    const auto p = paginas();
    if (!p)
        return std::nullopt;
    return paginasDaProducao(*p);
}

// Goes through paginas like the printed report, so the file has the same sorting, page breaks and
// totals.
void TForm_RelacaoDeProducaoDiariaRE::salvaTexto(const QString &caminho)
{
    const auto p = paginas();
    if (!p)
        return;
    // Windows-1252 stores one byte per character, so the grid columns stay aligned in the file. A
    // non-empty result is the error text, shown together with the path.
    const QString erro = text::writeTextFile(caminho, textoDaProducao(*p), {text::TextEncoding::Windows1252, '?'});
    if (!erro.isEmpty())
        ui::showMessage(u8("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") + erro);
}

// Pairs each class name with a factory that creates the screen without arguments, so a class
// listed here must be constructible with none. The name is a plain string that the compiler does
// not check against the class, so both must be changed together.
void registraTelasDeProducao()
{
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeProducaoDiariaRE"), [] { return new TForm_RelacaoDeProducaoDiariaRE; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioProducaoMotorista"), [] { return new TForm_RelatorioProducaoMotorista; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioProducaoVeiculo"), [] { return new TForm_RelatorioProducaoVeiculo; });
    ui::registerScreen(QStringLiteral("TForm_ProdutosPorCampanha"), [] { return new TForm_ProdutosPorCampanha; });
    ui::registerScreen(QStringLiteral("TForm_RoteiroPorBandeira"), [] { return new TForm_RoteiroPorBandeira; });
    ui::registerScreen(QStringLiteral("TForm_CampanhaSemData"), [] { return new TForm_CampanhaSemData; });
    ui::registerScreen(QStringLiteral("TForm_EntregaDePedidosPorSetor"), [] { return new TForm_EntregaDePedidosPorSetor; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioPorSetor"), [] { return new TForm_RelatorioPorSetor; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioPorSetorNovo"), [] { return new TForm_RelatorioPorSetorNovo; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeViagemRoteirizado"), [] { return new TForm_RelatorioDeViagemRoteirizado; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioEntregaRoteirizado"), [] { return new TForm_RelatorioEntregaRoteirizado; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioRoteirizado"), [] { return new TForm_RelatorioRoteirizado; });
}

} // namespace cv::loads::reports
