/*
 * Finds travel manifests with their goods values, shows them in a grid with accident and theft
 * premiums, lets the user lower the declared values by a percentage, and prints the list. The rows
 * live in m_linhas: the search fills it, and grid, totals and print are made from it. Each row
 * keeps the values read beside printable copies; the reduction changes only the copies, so undoing
 * it is copying back. Premiums are worked out from the printable base at each call. After code
 * changes the rows, mostra must run so that grid and totals follow.
 */
#include "exports/insurers/RelatorioDeSeguro.h"

#include "exports/frame/TelaDeExportacao.h"
#include "exports/insurers/ConsultasDasSeguradoras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/PainelDePesquisa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace cv::exports::seguradoras {

namespace {

QString valor(double v) { return text::formatFloat(u",#0.00", v); }
const QString TodasAsOrigens = QStringLiteral("TODAS AS ORIGENS");
const QString TodosOsDestinos = QStringLiteral("TODOS OS DESTINOS");
const QString TodasAsSeries = QString::fromUtf8("TODAS AS SÉRIES");

}  // namespace

// Percentage rate on the printable base, rounded to cents per row: 0.05 on 10000.00 gives 5.00,
// and 4.50 once the base is reduced to 9000.00. Nothing has to be refreshed when the base changes.
double ManifestoSeguro::seguroAcidente() const { return text::roundMoney(aliquotaAcidente / 100.0 * baseCalculoImprimir); }
double ManifestoSeguro::seguroRoubo() const { return text::roundMoney(aliquotaRoubo / 100.0 * baseCalculoImprimir); }

// The reductions compound: 10 percent on 1000.00 leaves 900.00, and a second press leaves 810.00,
// not 800.00. valorNota and baseCalculo stay as read, which lets estornaSeguro undo any number of
// presses.
void calculaSeguro(QList<ManifestoSeguro> &linhas, double percentual)
{
    const double fator = 1 - percentual / 100.0;
    for (ManifestoSeguro &m : linhas) {
        // A series typed in the grid counts here: typing one brings the row into the reduction,
        // clearing it takes the row out.
        if (m.serie.trimmed().isEmpty())
            continue;
        m.valorNotaImprimir = text::roundMoney(m.valorNotaImprimir * fator);
        m.baseCalculoImprimir = text::roundMoney(m.baseCalculoImprimir * fator);
    }
}

// Goes over every row, with or without a series, since a series may have been cleared after the
// reduction reached its row. The typed series stay.
void estornaSeguro(QList<ManifestoSeguro> &linhas)
{
    for (ManifestoSeguro &m : linhas) {
        m.valorNotaImprimir = m.valorNota;
        m.baseCalculoImprimir = m.baseCalculo;
    }
}

// Adds the printable values, so the totals follow a reduction, except for seguroProprio, which has
// no printable copy. Rounding after each addition keeps binary fractions from piling up over a
// long list.
void TotaisDoSeguro::soma(const ManifestoSeguro &m)
{
    valorNota = text::roundMoney(valorNota + m.valorNotaImprimir);
    seguroProprio = text::roundMoney(seguroProprio + m.seguroProprio);
    baseCalculo = text::roundMoney(baseCalculo + m.baseCalculoImprimir);
    // The premium is added as already rounded for its row, so the total agrees with the printed
    // column: three rows of 0.004 print as 0.00 and add up to 0.00, not 0.01.
    acidente = text::roundMoney(acidente + m.seguroAcidente());
    roubo = text::roundMoney(roubo + m.seguroRoubo());
}

// Walks the rows once, with linha as the next free line, and looks at the following row to decide
// on subtotals and page breaks. Rows of one branch must stand together, because a branch closes as
// soon as the next row has another. An empty list prints nothing, not even a header.
void imprimeRelatorioDeSeguro(print::TextJob &job, const CabecalhoDoSeguro &c, const QList<ManifestoSeguro> &linhas, bool porFilial,
                              const std::function<void()> &passo)
{
    const QString regua(160, u'-');
    int pagina = 0, linha = 7;
    // Starts a page for the branch of the row given, so a caller at a break passes the next row,
    // not the one just printed. The first header asks for no new page, as it goes on the page the
    // job opened with.
    const auto cabecalho = [&](const ManifestoSeguro &m) {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, QStringLiteral("Data: ") + text::dateToStr(c.data));
        job.printCentered(1, 73, QStringLiteral("Relacao de manifestos emitidos"));
        job.printRight(1, 138, QStringLiteral("Pagina: ") + text::formatFloat(u"000", pagina), print::RightEdge::EndsAt);
        job.print(3, 1, QStringLiteral("Filial Emitente: ") + m.filial.trimmed() + QStringLiteral(" - ") + m.sigla.trimmed());
        job.printCentered(3, 73, QStringLiteral("Periodo: ") + text::dateToStr(c.inicio) + QStringLiteral(" a ") + text::dateToStr(c.fim));
        job.print(4, 1, regua);
        job.print(5, 1, QStringLiteral("Manifesto   Emissao   Destino                         Veiculo       Valor Nota     Base Calculo    "
                                       "Seg.Acidente       Seg.Roubo   Obs                           "));
        job.print(6, 1, regua);
        linha = 7;
    };
    // Shared by subtotals and grand totals, at the same columns as the row amounts. Own insurance
    // is summed in t but has no column on paper.
    const auto somas = [&](int l, const QString &rotulo, const TotaisDoSeguro &t) {
        job.print(l, 1, rotulo);
        job.printNumber(l, 65, QStringLiteral("###,###,##0.00"), t.valorNota);
        job.printNumber(l, 82, QStringLiteral("###,###,##0.00"), t.baseCalculo);
        job.printNumber(l, 99, QStringLiteral("##,###,##0.00"), t.acidente);
        job.printNumber(l, 115, QStringLiteral("##,###,##0.00"), t.roubo);
    };
    if (linhas.isEmpty())
        return;
    cabecalho(linhas.first());
    TotaisDoSeguro geral, daFilial;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const ManifestoSeguro &m = linhas[i];
        job.print(linha, 1, m.manifesto.trimmed());
        // the date alone: with its time it ran over the destination at column 23
        job.print(linha, 11, text::dateToStr(m.emissao.date()));
        job.print(linha, 23, m.cidadeDestino.trimmed());
        job.print(linha, 55, m.placa.trimmed());
        job.printNumber(linha, 65, QStringLiteral("###,###,##0.00"), m.valorNotaImprimir);
        job.printNumber(linha, 82, QStringLiteral("###,###,##0.00"), m.baseCalculoImprimir);
        job.printNumber(linha, 99, QStringLiteral("##,###,##0.00"), m.seguroAcidente());
        job.printNumber(linha, 115, QStringLiteral("##,###,##0.00"), m.seguroRoubo());
        // Judged by the value as read, not the printable one, so a reduction of 100 percent does
        // not mark a manifest as cancelled.
        if (m.valorNota <= 0)
            job.print(linha, 131, QStringLiteral("Cancelado"));
        ++linha;
        geral.soma(m);
        daFilial.soma(m);
        if (passo)
            passo();
        const bool ultima = i + 1 == linhas.size();
        // ultima is tested first because after the last row there is no row i + 1 to read.
        if (porFilial && (ultima || linhas[i + 1].filial.trimmed() != m.filial.trimmed())) {
            job.print(linha, 1, regua);
            somas(linha + 1, QStringLiteral("Subtotal filial ") + m.filial.trimmed() + QStringLiteral(" ->"), daFilial);
            job.print(linha + 2, 1, regua);
            linha += 3;
            daFilial = {};
            // each branch on its own pages
            if (!ultima) {
                cabecalho(linhas[i + 1]);
                continue;
            }
        }
        if (linha > 60 && !ultima)
            cabecalho(linhas[i + 1]);
    }
    if (linha > 60)
        cabecalho(linhas.last());
    job.print(linha, 1, regua);
    somas(linha + 1, QStringLiteral("Totais ->"), geral);
    job.print(linha + 2, 1, regua);
}

// The screen ---------------------------------------------------------------------------------------

namespace {

// The order is shared by position alone with Titulos and with celulas in mostra: a column added or
// moved here must change in both. Colunas is the count and stays last. Everything from ValorNota
// on is a number, which mostra relies on for right alignment.
enum Coluna { Filial, Serie, Manifesto, FilialDestino, Emissao, CidadeDestino, NumeroDaViagem, Placa, ValorNota, SeguroProprio, BaseCalculo,
              AliquotaAcidente, AliquotaRoubo, ValorNotaImprimir, BaseCalculoImprimir, ValorSeguroAcidente, ValorSeguroRoubo, Colunas };
const char *const Titulos[Colunas] = {"Filial", "Serie", "Manifesto", "FilialDestino", "Emissao", "CidadeDestino", "NumeroDaViagem", "Placa",
                                      "ValorNota", "SeguroProprio", "BaseCalculo", "AliquotaAcidente", "AliquotaRoubo", "ValorNotaImprimir",
                                      "BaseCalculoImprimir", "ValorSeguroAcidente", "ValorSeguroRoubo"};

}  // namespace

// Builds the controls, then fills the lists through ClientDataSet_Viagem, the data set that later
// serves the search. The signals are connected last, so filling the lists and setting the dates
// does not count as a change of filter. An invalid hoje stands for the current date.
TForm_RelatorioDeSeguro::TForm_RelatorioDeSeguro(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeRelatorio(QStringLiteral("Form_RelatorioDeSeguro"), QString::fromUtf8("Relatório de Manifestos para Seguro"), parent, QStringList{}),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    ClientDataSet_Viagem = registers::novoDataSet(this, "ClientDataSet_Viagem", m_licenca, QStringLiteral("DataSetProvider_Geral"));
    const QDate dia = hoje.isValid() ? hoje : QDate::currentDate();
    ComboBox_Origem = new QComboBox(this);
    ComboBox_Origem->setObjectName(QStringLiteral("ComboBox_Origem"));
    ComboBox_Destino = new QComboBox(this);
    ComboBox_Destino->setObjectName(QStringLiteral("ComboBox_Destino"));
    ComboBox_Serie = new QComboBox(this);
    ComboBox_Serie->setObjectName(QStringLiteral("ComboBox_Serie"));
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    DateTimePicker_Inicio->setDate(dia);
    DateTimePicker_Fim->setDate(dia);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DateTimePicker_Inicio);
    periodo->addWidget(new QLabel(QString::fromUtf8("até"), this));
    periodo->addWidget(DateTimePicker_Fim);
    periodo->addStretch(1);
    criterios()->addRow(QStringLiteral("Filial Origem"), ComboBox_Origem);
    criterios()->addRow(QStringLiteral("Filial Destino"), ComboBox_Destino);
    criterios()->addRow(QString::fromUtf8("Período de"), periodo);
    criterios()->addRow(QString::fromUtf8("Série"), ComboBox_Serie);
    Button_Pesquisar = registers::novoBotao(this, "Button_Pesquisar", QStringLiteral("Pesquisar"));
    RxCalcEdit_Percentual = new QDoubleSpinBox(this);
    RxCalcEdit_Percentual->setObjectName(QStringLiteral("RxCalcEdit_Percentual"));
    // Keeps the factor in calculaSeguro between 0 and 1, so no press can raise a value or turn its
    // sign.
    RxCalcEdit_Percentual->setRange(0, 100);
    RxCalcEdit_Percentual->setDecimals(2);
    Button_Calcular = registers::novoBotao(this, "Button_Calcular", QStringLiteral("Calcular"));
    Button_Estornar = registers::novoBotao(this, "Button_Estornar", QString::fromUtf8("Estornar cálculo"));
    auto *acoes = new QHBoxLayout;
    acoes->addWidget(Button_Pesquisar);
    acoes->addSpacing(20);
    acoes->addWidget(new QLabel(QStringLiteral("Percentual"), this));
    acoes->addWidget(RxCalcEdit_Percentual);
    acoes->addWidget(Button_Calcular);
    acoes->addWidget(Button_Estornar);
    acoes->addStretch(1);
    dxBarButton_Configurar = registers::novoBotao(this, "dxBarButton_Configurar", QStringLiteral("Configurar"));
    dxBarButton_Preview = registers::novoBotao(this, "dxBarButton_Preview", QStringLiteral("Preview"));
    acoes->addWidget(dxBarButton_Configurar);
    acoes->addWidget(dxBarButton_Preview);
    criterios()->addRow(acoes);

    DBGrid_Viagem = new QTableView(this);
    DBGrid_Viagem->setObjectName(QStringLiteral("DBGrid_Viagem"));
    m_modelo = new QStandardItemModel(0, Colunas, this);
    for (int i = 0; i < Colunas; ++i)
        m_modelo->setHeaderData(i, Qt::Horizontal, QLatin1String(Titulos[i]));
    DBGrid_Viagem->setModel(m_modelo);
    DBGrid_Viagem->verticalHeader()->setVisible(false);
    DBGrid_Viagem->setMinimumSize(900, 260);
    raiz()->addWidget(DBGrid_Viagem, 1);
    Label_TotalDocumentos = new QLabel(QStringLiteral("Total de 0 documentos"), this);
    Label_TotalDocumentos->setObjectName(QStringLiteral("Label_TotalDocumentos"));
    Label_Totais = new QLabel(this);
    Label_Totais->setObjectName(QStringLiteral("Label_Totais"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    raiz()->addWidget(Label_TotalDocumentos);
    raiz()->addWidget(Label_Totais);
    raiz()->addWidget(ProgressBar);
    resize(1000, 600);

    try {
        // The entry for all goes in first, so it is index 0 whatever the query returns, and the
        // search adds a condition only above 0. If a query fails, its message is shown and the
        // screen opens with the entries added so far.
        ComboBox_Origem->addItem(TodasAsOrigens);
        ComboBox_Destino->addItem(TodosOsDestinos);
        frame::abreSelecao(ClientDataSet_Viagem, consulta::FiliaisDoSeguro, {});
        for (ClientDataSet_Viagem->first(); !ClientDataSet_Viagem->eof(); ClientDataSet_Viagem->next()) {
            const QString e = shell::entradaDaFilial(ClientDataSet_Viagem->fieldByName(QStringLiteral("Filial"))->asString(),
                                                     ClientDataSet_Viagem->fieldByName(QStringLiteral("Sigla"))->asString());
            ComboBox_Origem->addItem(e);
            ComboBox_Destino->addItem(e);
        }
        ComboBox_Serie->addItem(TodasAsSeries);
        frame::abreSelecao(ClientDataSet_Viagem, consulta::SeriesDosManifestos, {consulta::texto("TipoDeFormulario", QStringLiteral("MANIFESTO DE VIAGEM"))});
        for (ClientDataSet_Viagem->first(); !ClientDataSet_Viagem->eof(); ClientDataSet_Viagem->next())
            ComboBox_Serie->addItem(ClientDataSet_Viagem->fieldByName(QStringLiteral("Serie"))->asString().trimmed());
        ClientDataSet_Viagem->close();
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
    for (QComboBox *c : {ComboBox_Origem, ComboBox_Destino, ComboBox_Serie}) {
        c->setCurrentIndex(0);
        connect(c, &QComboBox::currentIndexChanged, this, [this] { filtroMudou(); });
    }
    for (QDateEdit *d : {DateTimePicker_Inicio, DateTimePicker_Fim})
        connect(d, &QDateEdit::dateChanged, this, [this] { filtroMudou(); });
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_RelatorioDeSeguro::Button_PesquisarClick);
    connect(Button_Calcular, &QPushButton::clicked, this, &TForm_RelatorioDeSeguro::Button_CalcularClick);
    connect(Button_Estornar, &QPushButton::clicked, this, &TForm_RelatorioDeSeguro::Button_EstornarClick);
    connect(dxBarButton_Preview, &QPushButton::clicked, this, [this] { imprime(true); });
    connect(dxBarButton_Configurar, &QPushButton::clicked, this, [this] { shell::ConfiguraImpressora(this); });
    // the series is the grid's one editable column
    connect(m_modelo, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) {
        // Carries a typed series into m_linhas, where the calculation reads it; without this the
        // next redraw would bring the old text back. m_mostrando shuts it off during a redraw,
        // when the rows are the source and not the target.
        if (!m_mostrando && item->column() == Serie && item->row() < m_linhas.size())
            m_linhas[item->row()].serie = item->text();
    });
}

// A finished search disables the button; a change of branch, series or date enables it again. The
// rows on screen stay until the next search.
void TForm_RelatorioDeSeguro::filtroMudou() { Button_Pesquisar->setEnabled(true); }

// Builds query and parameters together, replaces m_linhas and redraws. When abre returns false it
// leaves early, so the former rows and totals stay and the button remains enabled.
void TForm_RelatorioDeSeguro::Button_PesquisarClick()
{
    // the conditions of the chosen entries; "all" leaves its condition out
    QString sql = QString::fromUtf8(consulta::ManifestosDoSeguro);
    data::Params x = shell::parametrosDoPeriodo(DateTimePicker_Inicio->date(), DateTimePicker_Fim->date(), QStringLiteral("Inicio"),
                                                QStringLiteral("Fim"));
    x << consulta::texto("Situacao", QStringLiteral("AGUARDANDO IMPRESSAO")) << consulta::texto("SeguroProprio", QStringLiteral("SIM"));
    // Each condition is added together with its own parameter, so text and parameters cannot get
    // out of step. The ordering is appended after the last condition, as SQL requires.
    if (ComboBox_Origem->currentIndex() > 0) {
        sql += QLatin1String(consulta::CondicaoDaOrigemDoSeguro);
        // The first two characters of the entry go out as the branch code, so the entries must
        // keep starting with it.
        x << consulta::texto("Origem", ComboBox_Origem->currentText().left(2));
    }
    if (ComboBox_Destino->currentIndex() > 0) {
        sql += QLatin1String(consulta::CondicaoDoDestinoDoSeguro);
        x << consulta::texto("Destino", ComboBox_Destino->currentText().left(2));
    }
    if (ComboBox_Serie->currentIndex() > 0) {
        sql += QLatin1String(consulta::CondicaoDaSerieDoSeguro);
        x << consulta::texto("Serie", ComboBox_Serie->currentText());
    }
    sql += QLatin1String(consulta::OrdemDoSeguro);
    if (!abre(ClientDataSet_Viagem, sql, x, QStringLiteral("Aguarde! Pesquisando Manifesto de Viagem")))
        return;
    m_linhas.clear();
    data::ClientDataSet *d = ClientDataSet_Viagem;
    const auto t = [d](const char *n) { return d->fieldByName(QLatin1String(n))->asString(); };
    const auto v = [d](const char *n) { return d->fieldByName(QLatin1String(n))->asFloat(); };
    for (d->first(); !d->eof(); d->next()) {
        ManifestoSeguro m;
        m.filial = t("Filial");
        m.sigla = t("Sigla");
        m.serie = t("Serie");
        m.manifesto = t("Manifesto");
        m.filialDestino = t("FilialDestino");
        m.cidadeDestino = t("CidadeDestino");
        m.numeroDaViagem = t("NumeroDaViagem");
        m.placa = t("Placa");
        m.emissao = d->fieldByName(QStringLiteral("Emissao"))->value().toDateTime();
        m.valorNota = text::roundMoney(v("ValorNota"));
        m.seguroProprio = text::roundMoney(v("SeguroProprio"));
        // Goods of 1000.00 with 250.00 under the shippers' own insurance leave a base of 750.00.
        // The printable copies below start from the same figures.
        m.baseCalculo = text::roundMoney(m.valorNota - m.seguroProprio);
        m.aliquotaAcidente = v("AliquotaAcidente");
        m.aliquotaRoubo = v("AliquotaRoubo");
        m.valorNotaImprimir = m.valorNota;
        m.baseCalculoImprimir = m.baseCalculo;
        m_linhas << m;
    }
    d->close();
    Label_TotalDocumentos->setText(QStringLiteral("Total de ") + text::formatFloat(u",#0", double(m_linhas.size())) + QStringLiteral(" documentos"));
    // At least 1: a Qt progress bar with minimum and maximum both 0 shows an endless busy
    // animation instead of an empty bar.
    ProgressBar->setMaximum(std::max<int>(1, int(m_linhas.size())));
    ProgressBar->setValue(0);
    mostra();
    Button_Pesquisar->setEnabled(false);
    if (m_linhas.isEmpty()) {
        semResultado(QString::fromUtf8("Não há manifestos com o critério de busca informado"));
        ComboBox_Origem->setFocus();
    } else {
        DBGrid_Viagem->setFocus();
    }
}

// Goes through the model, so the itemChanged handler stores the text in m_linhas just as it does
// for typing. A row outside the grid has no item and is ignored.
void TForm_RelatorioDeSeguro::defineSerie(int linha, const QString &serie)
{
    if (QStandardItem *i = m_modelo->item(linha, Serie))
        i->setText(serie);
}

TotaisDoSeguro TForm_RelatorioDeSeguro::totais() const
{
    TotaisDoSeguro t;
    for (const ManifestoSeguro &m : m_linhas)
        t.soma(m);
    return t;
}

void TForm_RelatorioDeSeguro::Button_CalcularClick()
{
    calculaSeguro(m_linhas, RxCalcEdit_Percentual->value());
    mostra();
}

void TForm_RelatorioDeSeguro::Button_EstornarClick()
{
    estornaSeguro(m_linhas);
    mostra();
}

// Rebuilds the grid and the totals line from m_linhas and puts the cursor on the first row. An
// early return before m_mostrando is cleared would leave later typing unsaved.
void TForm_RelatorioDeSeguro::mostra()
{
    m_mostrando = true;
    // Drops the rows but keeps the column titles, which clear() would remove as well.
    m_modelo->setRowCount(0);
    const auto taxa = [](double v) { return text::formatFloat(u",#0.000000", v); };
    for (const ManifestoSeguro &m : m_linhas) {
        const QStringList celulas{m.filial.trimmed(), m.serie.trimmed(), m.manifesto.trimmed(), m.filialDestino.trimmed(), text::dateTimeToStr(m.emissao),
                                  m.cidadeDestino.trimmed(), m.numeroDaViagem.trimmed(), m.placa.trimmed(), valor(m.valorNota), valor(m.seguroProprio),
                                  valor(m.baseCalculo), taxa(m.aliquotaAcidente), taxa(m.aliquotaRoubo), valor(m.valorNotaImprimir),
                                  valor(m.baseCalculoImprimir), valor(m.seguroAcidente()), valor(m.seguroRoubo())};
        QList<QStandardItem *> linha;
        for (int i = 0; i < Colunas; ++i) {
            auto *item = new QStandardItem(celulas[i]);
            // The other cells have no path back into m_linhas, so an edit there would be lost at
            // the next redraw.
            item->setEditable(i == Serie);
            if (i >= ValorNota)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            linha << item;
        }
        m_modelo->appendRow(linha);
    }
    const TotaisDoSeguro t = totais();
    Label_Totais->setText(QString::fromUtf8("Totais   Valor Nota: %1   Seguro Próprio: %2   Base Cálculo: %3   Seguro Acidente: %4   Seguro Roubo: %5")
                              .arg(valor(t.valorNota), valor(t.seguroProprio), valor(t.baseCalculo), valor(t.acidente), valor(t.roubo)));
    if (m_modelo->rowCount() > 0)
        DBGrid_Viagem->setCurrentIndex(m_modelo->index(0, 0));
    m_mostrando = false;
}

// Prints m_linhas as it stands, reductions included. The server's date is fetched before the job
// opens, so a failed call prints nothing.
void TForm_RelatorioDeSeguro::imprime(bool comPreview)
{
    if (m_linhas.isEmpty()) {
        ui::messageBox(QString::fromUtf8("Não há nada para ser impresso"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return;
    }
    CabecalhoDoSeguro c;
    c.inicio = DateTimePicker_Inicio->date();
    c.fim = DateTimePicker_Fim->date();
    try {
        c.data = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime().date();
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    // The size has to agree with imprimeRelatorioDeSeguro, whose rules are 160 wide and whose page
    // breaks count on 66 lines.
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 160, QString::fromUtf8("Relação de manifestos emitidos"));
    s.preview.enabled = comPreview;
    print::TextJob job(s);
    job.open();
    // Branch subtotals are asked for only with all origins chosen; for a single origin they would
    // repeat the grand totals.
    imprimeRelatorioDeSeguro(job, c, m_linhas, ComboBox_Origem->currentText() == TodasAsOrigens, shell::passosDoProgresso(ProgressBar, int(m_linhas.size())));
    if (!job.close())
        ui::messageBox(QString::fromUtf8("Não foi possível inicializar a impressora"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    if (m_modelo->rowCount() > 0)
        DBGrid_Viagem->setCurrentIndex(m_modelo->index(0, 0));
    ProgressBar->setValue(0);
}

// The screen is created with its default arguments, so both dates open on the current day.
void registraTelaDoRelatorioDeSeguro()
{
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeSeguro"), [] { return new TForm_RelatorioDeSeguro; });
}

}  // namespace cv::exports::seguradoras
