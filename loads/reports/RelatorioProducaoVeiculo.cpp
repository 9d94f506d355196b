/*
 * Builds and prints a production report per vehicle over a period, either one line per vehicle or
 * a detailed list with subtotals. The screen's fields are gathered into one choice, the choice
 * becomes SQL and parameters, and the returned packet becomes plain rows that one of two print
 * routines lays out on fixed columns. Neither print routine sorts, so the order chosen in the SQL
 * is the order on paper, and the detailed layout also finds its groups from it. The page heading,
 * the totals accumulator and the row limits are shared by both layouts. The screen keeps its
 * dependent controls consistent, so that the choice read at print time agrees with the heading.
 */
#include "loads/reports/RelatorioProducaoVeiculo.h"

#include "loads/reports/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "registers/RegrasFrota.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>

namespace cv::loads::reports {

namespace {

constexpr int kColunasDoVeiculo = 130, kUltimaLinhaDoVeiculo = 60, kPrimeiraLinhaDoVeiculo = 11;
// The mask is 12 characters wide, and the columns of the amounts and the length of the rules are
// worked out from that width.
constexpr auto kValor = "#,###,##0.00";

void cabecalhoDoVeiculo(print::TextJob &job, const CabecalhoDoVeiculo &c, bool sintetico)
{
    job.print(1, 1, c.dataHora);
    job.printCentered(1, 60, (sintetico ? QStringLiteral("RELATORIO SINTETICO DE PRODUCAO POR VEICULO - FILIAL ")
                                         : QStringLiteral("RELATORIO ANALITICO DE PRODUCAO POR VEICULO - FILIAL ")) + c.filial.trimmed());
    job.printRight(1, kColunasDoVeiculo, QStringLiteral("Pagina: ") + QString::number(job.currentPage()), print::RightEdge::EndsAt);
    job.print(3, 1, c.razaoSocial);
    job.print(4, 1, c.endereco);
    job.print(5, 1, c.bairro);
    job.print(5, 89, c.pelaLista ? QStringLiteral("FONTE - RELACAO DE ENTREGA") : QStringLiteral("FONTE - CT-e"));
    job.print(6, 1, c.cnpj);
    job.print(6, 89, c.porPlaca ? QStringLiteral("ORDEM DE IMPRESSAO - POR PLACA DE VEICULO")
                                : QStringLiteral("ORDEM DE IMPRESSAO - POR MOTORISTA DO VEI"));
    job.printCentered(7, 67, QStringLiteral("PERIODO DE: ") + text::dateToStr(c.inicio) + QStringLiteral(" A ") + text::dateToStr(c.fim));
    // The rule ends where the last amount ends: in the synthetic layout that amount starts at
    // column 118 and is 12 wide, ending at 129; in the analytic one it starts at 119 and ends at
    // 130.
    const QString traco(sintetico ? 129 : 130, u'-');
    job.print(8, 1, traco);
    job.print(9, 1, sintetico ? QStringLiteral("PLACA      MOTORISTA                                  VOL           PESO            R$ NF-e        "
                                               "FRETE CARRET       FRETE TOTAL")
                              : QStringLiteral("PLACA      CT-e      EMISSAO    REMETENTE            DESTINATARIO             VOL   PESO       "
                                               "R$ NF-e FRETE CARRET    FRETE TOTAL"));
    job.print(10, 1, traco);
}

// Starts at zero and accumulates one row at a time. A fresh object is therefore also the way to
// reset a subtotal, and an object fed a single row serves to print that row.
struct TotaisDoVeiculo {
    double volumes = 0, peso = 0, valorDaNota = 0, freteCarreteiro = 0, freteTotal = 0;
    void soma(const LinhaDoVeiculo &l)
    {
        volumes += l.volumes;
        peso += l.peso;
        valorDaNota += l.valorDaNota;
        freteCarreteiro += l.freteCarreteiro;
        freteTotal += l.freteTotal;
    }
};

// The five amounts at their columns: the synthetic line and its total, or the analytic totals.
void imprimeTotaisDoVeiculo(print::TextJob &job, int linha, const TotaisDoVeiculo &t, bool sintetico)
{
    const QString valor = QLatin1String(kValor);
    // These columns belong to the synthetic detail line as well, because each row goes through
    // here. Moving one shifts the rows and the total together, but the heading text has to be
    // moved by hand.
    if (sintetico) {
        job.printNumber(linha, 51, QStringLiteral("#######"), t.volumes);
        job.printNumber(linha, 65, QStringLiteral("########"), t.peso);
        job.printNumber(linha, 80, valor, t.valorDaNota);
        job.printNumber(linha, 100, valor, t.freteCarreteiro);
        job.printNumber(linha, 118, valor, t.freteTotal);
    } else {
        // a column narrower than the old "#######", whose last place the weight's first blank
        // covered, so the volumes' totals showed nowhere
        job.printNumber(linha, 75, QStringLiteral("######"), t.volumes);
        // The weight starts at 81, right after the six places of the volumes, 75 to 80. Widening
        // the volumes mask by one place would make the two fields overlap again.
        job.printNumber(linha, 81, QStringLiteral("########"), t.peso);
        job.printNumber(linha, 91, valor, t.valorDaNota);
        job.printNumber(linha, 104, valor, t.freteCarreteiro);
        job.printNumber(linha, 119, valor, t.freteTotal);
    }
}

} // namespace

// Joins the statement from fragments: the base query, the optional plate condition, then grouping
// (synthetic only) and order. The condition has to come before the other two, as SQL fixes the
// sequence of its clauses. The source, CT-e or delivery list, must select the same variant in each
// fragment, since the plate column differs between them.
shell::ConsultaDoRelatorio consultaDoVeiculo(const EscolhaDoVeiculo &e)
{
    namespace q = consulta;
    shell::ConsultaDoRelatorio r;
    // A blank branch counts as TODAS. Both become "%", which matches any text under LIKE;
    // otherwise only the first two characters of the combo text are sent as the branch code.
    const bool todas = e.filial.trimmed() == QLatin1String("TODAS") || e.filial.trimmed().isEmpty();
    r.params = {{QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO")},
                {QStringLiteral("FilialLancamento"), todas ? QStringLiteral("%") : e.filial.left(2)},
                {QStringLiteral("Inicio"), e.inicio, data::FieldType::DateTime},
                {QStringLiteral("Fim"), e.fim, data::FieldType::DateTime}};
    // This flag governs both the parameter and the SQL condition that uses it, so the two are
    // added together or not at all. A blank plate means no filter by vehicle.
    const bool umVeiculo = !e.placa.trimmed().isEmpty();
    if (umVeiculo)
        r.params.append({QStringLiteral("PlacaDoVeiculo"), e.placa.trimmed()});
    const QString placa = QLatin1String(e.pelaLista ? q::PlacaDaLista : q::PlacaDoCte);
    if (e.sintetico) {
        r.sql = QLatin1String(e.pelaLista ? q::VeiculoSinteticoPelaLista : q::VeiculoSinteticoPeloCte);
        if (umVeiculo)
            r.sql += QLatin1String(e.pelaLista ? q::VeiculoDaLista : q::VeiculoDoCte);
        r.sql += QLatin1String(e.pelaLista ? q::GrupoSinteticoPelaLista : q::GrupoSinteticoPeloCte);
        // Each order ends with the plate, or in the plate order with the driver's name, to settle
        // ties: two vehicles with equal freight come out by plate. The analytic branch below does
        // not look at this choice.
        switch (e.ordem) {
        case OrdemDoVeiculo::Placa: r.sql += QLatin1String(q::OrdemPorPlaca) + placa + QStringLiteral(", coalesce(MT.Nome, '')"); break;
        case OrdemDoVeiculo::Motorista: r.sql += QLatin1String(q::OrdemPorMotorista) + placa; break;
        case OrdemDoVeiculo::FreteCarreteiro: r.sql += QLatin1String(q::OrdemPorCarreteiro) + placa; break;
        case OrdemDoVeiculo::Frete: r.sql += QLatin1String(q::OrdemPorFrete) + placa; break;
        }
    } else {
        r.sql = QLatin1String(e.pelaLista ? q::VeiculoAnaliticoPelaLista : q::VeiculoAnaliticoPeloCte);
        if (umVeiculo)
            r.sql += QLatin1String(e.pelaLista ? q::VeiculoDaLista : q::VeiculoDoCte);
        r.sql += QLatin1String(e.pelaLista ? q::OrdemAnaliticaPelaLista : q::OrdemAnaliticaPeloCte);
    }
    return r;
}

// Reads both the synthetic and the analytic result. Columns are looked up by name, and one that
// the result lacks gives an empty value, hence an empty text or a zero amount, so neither query
// has to return the full set.
QList<LinhaDoVeiculo> linhasDoVeiculo(const data::DataPacket &p)
{
    QList<LinhaDoVeiculo> out;
    auto col = [&p](const data::Row &r, const char *n) {
        const int i = p.indexOf(QLatin1String(n));
        return i < 0 ? QVariant() : r.value(i);
    };
    for (const data::Row &r : p.rows) {
        LinhaDoVeiculo l;
        l.conhecimento = col(r, "Conhecimento").toString().trimmed();
        l.remetente = col(r, "RazaoSocial").toString().trimmed();
        l.destinatario = col(r, "Destinatario").toString().trimmed();
        l.placa = col(r, "PlacaDoVeiculo").toString().trimmed();
        l.cnpjCpf = col(r, "CnpjCpf").toString().trimmed();
        const QVariant nome = col(r, "Nome");
        // Null has to be tested before the conversion to text, which turns null and an empty name
        // into the same string. The print routines use this flag to tell a plate without a
        // registered match from one whose name is merely blank.
        l.semMotorista = nome.isNull();
        l.nome = nome.toString().trimmed();
        l.emissao = col(r, "DataDeEmissao").toDateTime();
        l.volumes = col(r, "Volumes").toDouble();
        l.peso = col(r, "Peso").toDouble();
        l.valorDaNota = col(r, "ValorDaNota").toDouble();
        l.freteTotal = col(r, "FreteTotal").toDouble();
        l.freteCarreteiro = col(r, "FreteCarreteiro").toDouble();
        out.append(l);
    }
    return out;
}

print::TextSettings configuracaoDoVeiculo()
{
    // The 130 columns are the same constant that places the page number at the right edge, and the
    // 66 lines are what the last body line of 60 is measured against.
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, kColunasDoVeiculo, QString::fromUtf8("Relatório de Produção por Veículo"));
    s.testPort = false;
    return s;
}

void imprimeVeiculoSintetico(print::TextJob &job, const CabecalhoDoVeiculo &c, const QList<LinhaDoVeiculo> &linhas)
{
    cabecalhoDoVeiculo(job, c, true);
    int linha = kPrimeiraLinhaDoVeiculo;
    TotaisDoVeiculo geral;
    for (const LinhaDoVeiculo &l : linhas) {
        if (linha > kUltimaLinhaDoVeiculo) {
            job.newPage();
            cabecalhoDoVeiculo(job, c, true);
            linha = kPrimeiraLinhaDoVeiculo;
        }
        // The missing plate is tested first, because such a row may also lack a driver and would
        // otherwise be reported as having an unknown plate.
        if (l.placa.isEmpty())
            job.print(linha, 10, QStringLiteral("- CTRC(s) CADASTRADO(s) SEM PLACA"));
        else if (l.semMotorista)
            job.print(linha, 1, l.placa + QStringLiteral(" - CTRC(s) CADASTRADO(s) C/ PLACA QUE NAO EXISTE"));
        else
            job.print(linha, 1, l.placa + QStringLiteral(" - ") + l.nome);
        // Wrapping the row in its own totals object lets it share the columns of the grand total.
        TotaisDoVeiculo daLinha;
        daLinha.soma(l);
        imprimeTotaisDoVeiculo(job, linha, daLinha, true);
        geral.soma(l);
        ++linha;
    }
    // 96 dashes from column 34 end at 129, level with the synthetic heading's rule.
    job.print(linha, 34, QString(96, u'-'));
    job.print(linha + 1, 34, QStringLiteral("TOTAL DO GERAL"));
    imprimeTotaisDoVeiculo(job, linha + 1, geral, true);
    job.print(linha + 2, 34, QString(96, u'-'));
}

// Prints the documents grouped by vehicle, with a heading and a subtotal per group. Groups are
// found by comparing neighbouring rows, so rows with the same key must arrive together; a key that
// came back later would get a second heading and subtotal.
void imprimeVeiculoAnalitico(print::TextJob &job, const CabecalhoDoVeiculo &c, const QList<LinhaDoVeiculo> &linhas)
{
    cabecalhoDoVeiculo(job, c, false);
    int linha = kPrimeiraLinhaDoVeiculo;
    TotaisDoVeiculo grupo, geral;
    // The key joins the plate and the CnpjCpf, so the same plate under two owners of that number
    // forms two groups. With both empty it is a single blank, which is why the heading trims it
    // before testing for emptiness.
    auto chave = [](const LinhaDoVeiculo &l) { return l.placa + u' ' + l.cnpjCpf; };
    // Works on the shared line counter and advances it, so the detail row that follows lands below
    // the heading.
    auto cabecalhoDoGrupo = [&](const LinhaDoVeiculo &l) {
        const QString k = chave(l).trimmed();
        if (k.isEmpty())
            job.print(linha, 10, QStringLiteral("- *** CTRC(s) CADASTRADO(s) SEM PLACA ***"));
        else if (l.semMotorista)
            job.print(linha, 1, k + QStringLiteral(" - *** CTRC(s) CADASTRADO(s) C/ PLACA QUE NAO EXISTE ***"));
        else
            job.print(linha, 1, k + QStringLiteral(" - ") + l.nome);
        ++linha;
    };
    // Resets the counter to the first body line, and the loop reads that value as the sign that
    // the group heading is due again.
    auto novaPagina = [&] {
        job.newPage();
        cabecalhoDoVeiculo(job, c, false);
        linha = kPrimeiraLinhaDoVeiculo;
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaDoVeiculo &l = linhas[i];
        // For keys A, A, B this is true at rows 0 and 2, while the closing test at the end of the
        // loop holds at rows 1 and 2. The index test comes first so that row -1 is never read.
        const bool primeiraDoGrupo = i == 0 || chave(linhas[i - 1]) != chave(l);
        if (linha > kUltimaLinhaDoVeiculo)
            novaPagina();
        // a group cut by a page break gets its heading again
        if (primeiraDoGrupo || linha == kPrimeiraLinhaDoVeiculo)
            cabecalhoDoGrupo(l);
        job.print(linha, 12, l.conhecimento);
        job.print(linha, 22, text::dateTimeToStr(l.emissao));
        // Cut to 18 characters, the sender covers columns 33 to 50 and stays clear of the
        // recipient at 54.
        job.print(linha, 33, l.remetente.left(18));
        job.print(linha, 54, l.destinatario.left(18));
        job.printNumber(linha, 77, QStringLiteral("#####"), l.volumes);
        job.printNumber(linha, 83, QStringLiteral("######"), l.peso);
        job.printNumber(linha, 91, QLatin1String(kValor), l.valorDaNota);
        job.printNumber(linha, 104, QLatin1String(kValor), l.freteCarreteiro);
        job.printNumber(linha, 119, QLatin1String(kValor), l.freteTotal);
        grupo.soma(l);
        geral.soma(l);
        ++linha;
        // The size is tested first, so the row after the last one is not read and the final group
        // is closed too.
        if (i + 1 == linhas.size() || chave(linhas[i + 1]) != chave(l)) {
            job.print(linha, 34, QString(97, u'-'));
            job.print(linha + 1, 34, QStringLiteral("SUB-TOTAL"));
            imprimeTotaisDoVeiculo(job, linha + 1, grupo, false);
            job.print(linha + 2, 34, QString(97, u'-'));
            // Without this reset the next vehicle's subtotal would include this one's amounts; the
            // grand total keeps its own sum.
            grupo = TotaisDoVeiculo();
            linha += 4;
        }
    }
    job.print(linha, 34, QStringLiteral("TOTAL DO GERAL"));
    imprimeTotaisDoVeiculo(job, linha, geral, false);
    job.print(linha + 1, 34, QString(97, u'-'));
}

// Builds the controls by hand, with object names set for lookup. The order matters: the panel must
// exist before its branch list and dates are used, and the check boxes, plate field and radio
// buttons before the two state methods are called near the end.
TForm_RelatorioProducaoVeiculo::TForm_RelatorioProducaoVeiculo(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                               QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RelatorioProducaoVeiculo"), QString::fromUtf8("Produção por Veículo"), parent, {QStringLiteral("Ajuda")}),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    ClientDataSet_Relatorio = registers::novoDataSet(this, "ClientDataSet_Relatorio", m_operacional, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_operacional, QStringLiteral("DataSetProvider_Geral"));

    const shell::TConfig &cfg = shell::Config();
    // Decides two things that belong together: whether the branch box is given a TODAS entry, and
    // which statement loads the list of branches.
    const bool administrador = shell::veTodasAsFiliais(cfg.Login, cfg.Nivel);
    shell::DeclaracaoDaPesquisa d;
    d.filial = "ComboBox_Filial";
    d.rotuloDaFilial = QStringLiteral("Filial");
    d.todasAsFiliais = administrador ? QStringLiteral("TODAS") : QString();
    d.porDireito = false;
    d.periodo = "Panel_Periodo";
    d.dataInicial = "DateTimePicker_Inicio";
    d.dataFinal = "DateTimePicker_Fim";
    d.rotuloDoPeriodo = QString::fromUtf8("Período");
    d.pesquisar = nullptr;
    m_painel = new shell::PainelDePesquisa(this);
    criterios()->addRow(m_painel->montaLinha(d, {}));
    ComboBox_Filial = m_painel->filial;
    // A failure to load the branches is shown and construction goes on, as an exception leaving
    // the constructor would leave the caller without a screen.
    try {
        m_painel->carregaFiliais(ClientDataSet_Filial, QLatin1String(administrador ? consulta::FiliaisDoMotorista : consulta::FiliaisDoVeiculo));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }

    auto *veiculo = new QWidget(this);
    auto *h = new QHBoxLayout(veiculo);
    h->setContentsMargins(0, 0, 0, 0);
    CheckBox_Todos = new QCheckBox(QString::fromUtf8("Todos os Veículos"), veiculo);
    CheckBox_Todos->setObjectName(QStringLiteral("CheckBox_Todos"));
    CheckBox_Todos->setChecked(true);
    MaskEdit_Veiculo = new ui::MaskEdit(veiculo);
    MaskEdit_Veiculo->setObjectName(QStringLiteral("MaskEdit_Veiculo"));
    // both plate forms, as every plate field takes them
    MaskEdit_Veiculo->setEditMask(QLatin1String(registers::MascaraDePlaca));
    SpeedButton_Veiculo = new QToolButton(veiculo);
    SpeedButton_Veiculo->setObjectName(QStringLiteral("SpeedButton_Veiculo"));
    SpeedButton_Veiculo->setText(QStringLiteral("..."));
    h->addWidget(CheckBox_Todos);
    h->addWidget(MaskEdit_Veiculo);
    h->addWidget(SpeedButton_Veiculo);
    h->addStretch();
    criterios()->addRow(QString::fromUtf8("Veículo"), veiculo);
    // toggled also fires when code changes the box, but the initial tick was set before this
    // connection, so the first state is applied by an explicit call further down.
    connect(CheckBox_Todos, &QCheckBox::toggled, this, [this] { todosOsVeiculos(); });
    connect(SpeedButton_Veiculo, &QToolButton::clicked, this, [this] {
        // The search fills both strings, but only the plate is used here. A blank plate leaves the
        // field as it was.
        QString nome, placa;
        registers::PesquisaVeiculoPorMotorista(nome, placa);
        if (!placa.trimmed().isEmpty())
            MaskEdit_Veiculo->setText(placa.trimmed().left(10));
    });

    CheckBox_Sintetico = new QCheckBox(QString::fromUtf8("Relatório Sintético?"), this);
    CheckBox_Sintetico->setObjectName(QStringLiteral("CheckBox_Sintetico"));
    auto *ordem = new QGroupBox(QStringLiteral("Ordem"), this);
    auto *o = new QHBoxLayout(ordem);
    // The parent passed in matters: Qt makes radio buttons exclusive among siblings of the same
    // parent. Giving each group box its own buttons keeps the order and the source as two
    // independent choices.
    auto radio = [](QWidget *pai, QLayout *l, const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, pai);
        r->setObjectName(QLatin1String(nome));
        l->addWidget(r);
        return r;
    };
    RadioButton_Placa = radio(ordem, o, "RadioButton_Placa", QStringLiteral("Placa"));
    RadioButton_Motorista = radio(ordem, o, "RadioButton_Motorista", QStringLiteral("Motorista"));
    RadioButton_Carreteiro = radio(ordem, o, "RadioButton_Carreteiro", QStringLiteral("Frete Carreteiro"));
    RadioButton_Frete = radio(ordem, o, "RadioButton_Frete", QStringLiteral("Frete"));
    auto *fonte = new QGroupBox(QStringLiteral("Produção por CT-e-RE"), this);
    auto *f = new QHBoxLayout(fonte);
    RadioButton_CTe = radio(fonte, f, "RadioButton_CTe", QStringLiteral("CT-e"));
    RadioButton_RE = radio(fonte, f, "RadioButton_RE", QString::fromUtf8("Relação de Entrega"));
    RadioButton_CTe->setChecked(true);
    auto *linha = new QHBoxLayout;
    linha->addWidget(CheckBox_Sintetico);
    linha->addWidget(ordem, 1);
    linha->addWidget(fonte);
    criterios()->addRow(linha);
    // clicked fires on the user's action and not on setChecked(), so the starting state again
    // needs its own call below.
    connect(CheckBox_Sintetico, &QCheckBox::clicked, this, [this] { sintetico(); });
    todosOsVeiculos();
    sintetico();

    // The local date is only the fallback. If the server cannot be asked, the screen still opens
    // with a usable period, which the user can change.
    QDate hoje = QDate::currentDate();
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const std::exception &) {
    }
    // The default period reaches back 30 days: on 31 March it starts on 1 March.
    m_painel->inicio->setDate(hoje.addDays(-30));
    m_painel->fim->setDate(hoje);
}

// Brings the plate field and its search button in line with the check box. The field is emptied on
// ticking, so an old plate does not reappear when the box is unticked.
void TForm_RelatorioProducaoVeiculo::todosOsVeiculos()
{
    const bool todos = CheckBox_Todos->isChecked();
    if (todos)
        MaskEdit_Veiculo->clear();
    MaskEdit_Veiculo->setEnabled(!todos);
    SpeedButton_Veiculo->setEnabled(!todos);
}

// The reset to plate keeps a disabled order from staying selected. The analytic query ignores the
// order, but the page heading is still derived from it and would otherwise name an order that was
// not used.
void TForm_RelatorioProducaoVeiculo::sintetico()
{
    // every click starts again from the plate order; the others only in the synthetic form
    RadioButton_Placa->setChecked(true);
    for (QRadioButton *r : {RadioButton_Motorista, RadioButton_Carreteiro, RadioButton_Frete})
        r->setEnabled(CheckBox_Sintetico->isChecked());
}

// Takes a snapshot of the controls, so the query and the heading work from the same values. The
// plate stays empty while the box for all vehicles is ticked, and consultaDoVeiculo then leaves
// out its condition.
EscolhaDoVeiculo TForm_RelatorioProducaoVeiculo::escolha() const
{
    EscolhaDoVeiculo e;
    e.filial = ComboBox_Filial->currentText();
    if (!CheckBox_Todos->isChecked())
        e.placa = registers::NormalizaPlaca(MaskEdit_Veiculo->value().remove(u'_'));
    // The query binds these as date-times, so the calendar dates are turned here into the start of
    // the first day and the end of the last.
    e.inicio = shell::inicioDoDia(m_painel->inicio->date());
    e.fim = shell::fimDoDia(m_painel->fim->date());
    e.sintetico = CheckBox_Sintetico->isChecked();
    e.pelaLista = RadioButton_RE->isChecked();
    // Anything other than the three named buttons falls back to the plate order.
    e.ordem = RadioButton_Motorista->isChecked()     ? OrdemDoVeiculo::Motorista
              : RadioButton_Carreteiro->isChecked() ? OrdemDoVeiculo::FreteCarreteiro
              : RadioButton_Frete->isChecked()      ? OrdemDoVeiculo::Frete
                                                    : OrdemDoVeiculo::Placa;
    return e;
}

// Runs the query before touching the printer, so a failed or empty search ends without a print
// job. Each later step depends on the one before: heading data, job opened, setup accepted, rows
// printed, job closed.
void TForm_RelatorioProducaoVeiculo::Imprimir()
{
    const EscolhaDoVeiculo e = escolha();
    const shell::ConsultaDoRelatorio q = consultaDoVeiculo(e);
    if (!abre(ClientDataSet_Relatorio, q.sql, q.params, QStringLiteral("Aguarde! Pesquisando Conhecimentos...")))
        return;
    if (ClientDataSet_Relatorio->isEmpty())
        return semResultado(QString::fromUtf8("Não foram Encontrados Registros que Satisfaçam essas Condições!"));
    const shell::TConfig &cfg = shell::Config();
    CabecalhoDoVeiculo c;
    // Unlike the default dates in the constructor, the printed time has no local fallback: if the
    // server call fails, the message is shown and nothing is printed. The job is not open yet, so
    // there is nothing to undo.
    try {
        c.dataHora = text::dateTimeToStr(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const std::exception &ex) {
        ui::showMessage(QString::fromUtf8(ex.what()));
        return;
    }
    c.filial = e.filial;
    c.razaoSocial = cfg.RazaoSocial.trimmed();
    c.endereco = cfg.TipoDeEndereco.trimmed() + u' ' + cfg.Endereco.trimmed() + QStringLiteral(", ") + cfg.Numero.trimmed();
    c.bairro = cfg.Bairro.trimmed() + QStringLiteral(" - ") + cfg.Cidade.trimmed() + QStringLiteral(" - ") + cfg.Uf.trimmed() +
               QStringLiteral(" - ") + cfg.Cep.trimmed();
    c.cnpj = cfg.CnpjEmpresa.trimmed();
    // The heading shows plain dates, taken from the same bounds that were sent to the query.
    c.inicio = e.inicio.date();
    c.fim = e.fim.date();
    c.pelaLista = e.pelaLista;
    c.porPlaca = e.ordem == OrdemDoVeiculo::Placa;
    print::TextJob job(configuracaoDoVeiculo());
    job.open();
    // When setup returns false the job is already open, so it is abandoned here and does not reach
    // close().
    if (!job.setup()) {
        job.abandon();
        return;
    }
    const QList<LinhaDoVeiculo> linhas = linhasDoVeiculo(ClientDataSet_Relatorio->data());
    if (e.sintetico)
        imprimeVeiculoSintetico(job, c, linhas);
    else
        imprimeVeiculoAnalitico(job, c, linhas);
    job.close();
}

} // namespace cv::loads::reports
