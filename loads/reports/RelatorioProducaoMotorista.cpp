/*
 * Prints each driver's planned and realised deliveries, with totals by branch and overall, and
 * holds the window that asks for them. The window turns branch, period and a driver or a plate
 * into five parameters, and keeps the data set open so that the same choice prints again without a
 * query. The rows are then copied into LinhaDoMotorista values and handed to a printing function
 * that knows nothing of the window. That function sorts them itself, since its page breaks and
 * totals depend on each branch's rows being together.
 */
#include "loads/reports/RelatorioProducaoMotorista.h"

#include "loads/reports/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "registers/RegrasFrota.h"
#include "shell/Conexao.h"
#include "shell/PainelDePesquisa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace cv::loads::reports {

namespace {

constexpr int kColunas = 136, kUltimaLinhaDoMotorista = 60;

// Each string is 136 characters wide, with its bars at columns 27, 56, 86 and 122. The driver
// lines print their bars at the same columns, so the two must change together.
const char *const kCabecalhoDasColunas[] = {
    "--------------------------+----------------------------+-----------------------------+-----------------------------------+--------------",
    "                          |        P R E V I S T O     |       R E A L I Z A D O     |     V A L O R  A  P A G A R       | Rel. Entregas",
    "                          +----------------------------+-----------------------------+-----------------------------------+--------------",
    "Nome              Placa   |  Entr.  Coletas       Valor|   Entr.  Coletas       Valor|   Creditos  -  Debitos =     Total| Emitid Baixad",
    "--------------------------+----------------------------+-----------------------------+-----------------------------------+--------------",
};

// The nine amounts a line adds to its branch and to the grand total.
struct Somas {
    double v[9] = {};
    void soma(const Somas &o)
    {
        for (int i = 0; i < 9; ++i)
            v[i] += o.v[i];
    }
};

// The order here has to match the columns in imprimeSomas, as the values are paired by index
// alone. The seventh is credits less debits, so totals carry the balance and not its two parts.
Somas somasDe(const LinhaDoMotorista &l)
{
    return {{l.entregas, l.coletas, l.vlrPrevisto, l.entregasEfetuadas, l.coletasEfetuadas, l.vlrCalculado, l.creditos - l.debitos,
             l.qtdRelacaoDeEntrega, l.qtdRelacaoDeEntregaBaixada}};
}

// Places the nine sums under the matching columns of the driver lines. Columns 88 and 100, credits
// and debits, stay blank in a total. A 10-character mask at column 46 reaches 55, just short of
// the bar at 56, and the last mask ends at column 136.
void imprimeSomas(print::TextJob &job, int linha, const Somas &s)
{
    const struct { int coluna; const char *mascara; } campos[] = {{28, "###,##0"},    {37, "###,##0"}, {46, "###,##0.00"},
                                                                  {58, "###,##0"},    {67, "###,##0"}, {76, "###,##0.00"},
                                                                  {112, "###,##0.00"}, {124, "##,##0"}, {131, "##,##0"}};
    for (int i = 0; i < 9; ++i)
        job.printNumber(linha, campos[i].coluna, QLatin1String(campos[i].mascara), s.v[i]);
}

} // namespace

// Reads the columns by name, so their order in the query does not matter. The list below fills the
// struct by position, so it has to follow the order of its fields; two amounts swapped there would
// still compile.
QList<LinhaDoMotorista> linhasDoMotorista(const data::DataPacket &p)
{
    QList<LinhaDoMotorista> out;
    for (const data::Row &r : p.rows) {
        auto t = [&](const char *n) { return r.value(p.indexOf(QLatin1String(n))).toString().trimmed(); };
        auto x = [&](const char *n) { return r.value(p.indexOf(QLatin1String(n))).toDouble(); };
        out.append({t("Filial"), t("Motorista"), t("Nome"), t("Placa"), x("Entregas"), x("Coletas"), x("VlrPrevisto"),
                    x("EntregasEfetuadas"), x("ColetasEfetuadas"), x("VlrCalculado"), x("Debitos"), x("Creditos"),
                    x("QtdRelacaoDeEntrega"), x("QtdRelacaoDeEntregaBaixada")});
    }
    return out;
}

// The page is 66 lines by kColunas, the same width the printing function centres and rules by.
print::TextSettings configuracaoDoMotorista()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, kColunas, QString::fromUtf8("Produção por Motorista"));
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    return s;
}

// Takes the rows by value because it sorts its own copy. The header is printed when the loop meets
// linha == 1, so starting a page only means resetting linha. An empty list prints nothing.
void imprimeProducaoPorMotorista(print::TextJob &job, const QDate &inicio, const QDate &fim, const QHash<QString, QString> &siglas,
                                 QList<LinhaDoMotorista> linhas)
{
    // Branch comes first because a break is found by comparing a row with the next one; scattered
    // rows would give one branch several totals. Rows equal in branch, name and plate keep their
    // incoming order.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaDoMotorista &a, const LinhaDoMotorista &b) {
        if (a.filial != b.filial)
            return a.filial < b.filial;
        if (a.nome != b.nome)
            return a.nome < b.nome;
        return a.placa < b.placa;
    });
    if (linhas.isEmpty())
        return;
    int pagina = 1, linha = 1, filiais = 1;
    QString filial = linhas.first().filial;
    Somas daFilial, geral;
    // A title of 35 characters starts at column 68 - 17 = 51.
    auto centro = [](const QString &t) { return int(kColunas / 2 - t.size() / 2); };
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaDoMotorista &l = linhas[i];
        if (linha == 1) {
            const QString titulo = QStringLiteral("RELATORIO DE PRODUCAO POR MOTORISTA");
            job.print(1, centro(titulo), titulo, print::Cpi10);
            const QString numero = QStringLiteral("Pagina ") + QString::number(pagina);
            // Starts further left as the number grows: "Pagina 1" has 8 characters and begins at
            // column 128, "Pagina 10" at 127.
            job.print(1, kColunas - int(numero.size()), numero, print::Cpi10);
            const QString periodo = QStringLiteral("Periodo de ") + text::dateToStr(inicio) + QStringLiteral(" a ") + text::dateToStr(fim);
            job.print(2, centro(periodo), periodo, print::Cpi10);
            // A branch missing from siglas prints its code with nothing after the dash.
            const QString daFilialTexto = QStringLiteral("Filial: ") + filial + QStringLiteral(" - ") + siglas.value(filial).trimmed();
            job.print(3, centro(daFilialTexto), daFilialTexto, print::Cpi10);
            for (int k = 0; k < 5; ++k)
                job.print(4 + k, 1, QLatin1String(kCabecalhoDasColunas[k]));
            linha = 9;
        }
        // bold when the account pays more than the realised production
        const int estilo = text::roundMoney(l.creditos - l.debitos) > text::roundMoney(l.vlrCalculado) ? print::Bold : 0;
        // The name is cut to 15 characters so that it ends before the plate at column 19. The bold
        // test rounds both amounts to money first, so a stray binary fraction cannot set it off.
        job.print(linha, 1, l.nome.left(15), estilo);
        job.print(linha, 19, l.placa, estilo);
        const Somas s = somasDe(l);
        const struct { int coluna; const char *mascara; double valor; } campos[] = {
            {28, "###,##0", l.entregas},          {37, "###,##0", l.coletas},         {46, "###,##0.00", l.vlrPrevisto},
            {58, "###,##0", l.entregasEfetuadas}, {67, "###,##0", l.coletasEfetuadas}, {76, "###,##0.00", l.vlrCalculado},
            {88, "###,##0.00", l.creditos},       {100, "###,##0.00", l.debitos},     {112, "###,##0.00", l.creditos - l.debitos},
            {124, "##,##0", l.qtdRelacaoDeEntrega}, {131, "##,##0", l.qtdRelacaoDeEntregaBaixada}};
        for (const auto &c : campos)
            job.printNumber(linha, c.coluna, QLatin1String(c.mascara), c.valor, estilo);
        // Printed without the style, so the bars look the same beside bold and plain rows.
        for (int coluna : {27, 56, 86, 122})
            job.print(linha, coluna, QStringLiteral("|"));
        // Added before the break test below, so the branch total already includes the current row.
        daFilial.soma(s);
        geral.soma(s);
        ++linha;
        // ultima guards the look at row i + 1: mudou is evaluated only when a next row exists.
        const bool ultima = i + 1 == linhas.size();
        const bool mudou = !ultima && linhas[i + 1].filial != filial;
        // Goes on while the page has room and the branch continues. Past this point the page is
        // full, the branch ends, or the rows do; a page that is merely full gets no total.
        if (linha <= kUltimaLinhaDoMotorista && !mudou && !ultima)
            continue;
        if (mudou || ultima) {
            if (mudou)
                ++filiais;
            job.print(linha, 1, QString(kColunas, u'-'));
            ++linha;
            job.print(linha, 1, QStringLiteral("TOTAL FILIAL \"") + siglas.value(filial).trimmed() + u'"');
            imprimeSomas(job, linha, daFilial);
            // The next branch starts from zero, while geral runs on to the end.
            daFilial = Somas();
            // Must change before the next page starts, as its header prints this variable.
            if (mudou)
                filial = linhas[i + 1].filial;
        }
        // Each branch starts on a page of its own, and the page number runs on across branches.
        // After the last row no page is started, so the grand total lands below the last branch's.
        if (!ultima) {
            job.newPage();
            ++pagina;
            linha = 1;
        }
    }
    // With a single branch the grand total would only repeat the branch total, so it is left out.
    if (filiais > 1) {
        linha += 2;
        job.print(linha, 1, QString(kColunas, u'-'));
        ++linha;
        job.print(linha, 1, QStringLiteral("*** TOTAL GERAL ***"));
        imprimeSomas(job, linha, geral);
    }
}

// Uses two connections: the operational one for the data sets, the licence one only for the
// server's date.
TForm_RelatorioProducaoMotorista::TForm_RelatorioProducaoMotorista(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                                   QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RelatorioProducaoMotorista"), QString::fromUtf8("Produção por Motorista"), parent, {QStringLiteral("Ajuda")}),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    ClientDataSet_Relatorio = registers::novoDataSet(this, "ClientDataSet_Relatorio", m_operacional, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_operacional, QStringLiteral("DataSetProvider_Geral"));

    shell::DeclaracaoDaPesquisa d;
    d.filial = "ComboBox_Filial";
    d.rotuloDaFilial = QStringLiteral("Filial");
    d.todasAsFiliais = QStringLiteral("TODAS");
    d.periodo = "Panel_Periodo";
    d.dataInicial = "DateTimePicker_Inicio";
    d.dataFinal = "DateTimePicker_Fim";
    d.rotuloDoPeriodo = QString::fromUtf8("Período");
    d.pesquisar = nullptr;
    m_painel = new shell::PainelDePesquisa(this);
    criterios()->addRow(m_painel->montaLinha(d, {}));
    // Taken after montaLinha has been given the declaration that names this box.
    ComboBox_Filial = m_painel->filial;
    // A failed read shows its message and the window still opens; the codes then print without
    // their short names.
    try {
        ClientDataSet_Filial->setCommandText(QLatin1String(consulta::FiliaisDoMotorista));
        ClientDataSet_Filial->open();
        // Codes are stored trimmed, as linhasDoMotorista trims them too; otherwise the look-up by
        // branch in the report would miss.
        for (ClientDataSet_Filial->first(); !ClientDataSet_Filial->eof(); ClientDataSet_Filial->next())
            m_siglas.insert(ClientDataSet_Filial->fieldByName(QStringLiteral("Filial"))->asString().trimmed(),
                            ClientDataSet_Filial->fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
        m_painel->carregaFiliais(ClientDataSet_Filial, QLatin1String(consulta::FiliaisDoMotorista));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }

    // edit and b are references to the members, so each call sets the two pointers besides
    // building the row. The lines below that use MaskEdit_Titular and MaskEdit_Veiculo depend on
    // these calls having run.
    auto campo = [this](const char *nome, const char *botao, ui::MaskEdit *&edit, QToolButton *&b) {
        auto *w = new QWidget(this);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        edit = new ui::MaskEdit(w);
        edit->setObjectName(QLatin1String(nome));
        edit->setUpperCase(true);
        b = new QToolButton(w);
        b->setObjectName(QLatin1String(botao));
        b->setText(QStringLiteral("..."));
        h->addWidget(edit);
        h->addWidget(b);
        h->addStretch();
        return w;
    };
    criterios()->addRow(QStringLiteral("Motorista"), campo("MaskEdit_Titular", "SpeedButton_Titular", MaskEdit_Titular, SpeedButton_Titular));
    criterios()->addRow(QString::fromUtf8("Veículo"), campo("MaskEdit_Veiculo", "SpeedButton_Veiculo", MaskEdit_Veiculo, SpeedButton_Veiculo));
    MaskEdit_Titular->setMaxLength(18);
    // both plate forms, the old and the Mercosul one, as every plate field takes them
    MaskEdit_Veiculo->setEditMask(QLatin1String(registers::MascaraDePlaca));
    // Driver and plate exclude each other: leaving one of the fields with something in it clears
    // the other.
    ui::onFieldExit(MaskEdit_Titular, [this] { saiuDoTitular(); });
    ui::onFieldExit(MaskEdit_Veiculo, [this] { saiuDoVeiculo(); });
    connect(SpeedButton_Titular, &QToolButton::clicked, this, [this] {
        if (!MaskEdit_Titular->isEnabled())
            return;
        // An empty answer means nobody was chosen, and both fields stay as they were.
        const QString cnpj = registers::PesquisaMotoristaProprietario(QStringLiteral("Ambos"), QString::fromUtf8("Consulta de Proprietário - Motorista"));
        if (cnpj.isEmpty())
            return;
        MaskEdit_Titular->setText(cnpj.left(18));
        // The handler is called directly, because setting the text from code does not count as
        // leaving the field and the plate would otherwise stay.
        saiuDoTitular();
        MaskEdit_Titular->setFocus();
    });
    connect(SpeedButton_Veiculo, &QToolButton::clicked, this, [this] {
        QString nome, placa;
        // Fills both variables by reference; only the plate is used, and a blank one means no
        // choice.
        registers::PesquisaVeiculoPorMotorista(nome, placa);
        if (placa.trimmed().isEmpty())
            return;
        MaskEdit_Veiculo->setText(placa.trimmed().left(10));
        saiuDoVeiculo();
        MaskEdit_Veiculo->setFocus();
    });

    // The workstation's date is only the fallback if the server cannot be asked, and no message is
    // shown for it.
    QDate hoje = QDate::currentDate();
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const std::exception &) {
    }
    // The period opens on the last 15 days: with today the 20th, it runs from the 5th to the 20th.
    m_painel->inicio->setDate(hoje.addDays(-15));
    m_painel->fim->setDate(hoje);
}

void TForm_RelatorioProducaoMotorista::saiuDoTitular()
{
    if (!MaskEdit_Titular->text().trimmed().isEmpty())
        MaskEdit_Veiculo->clear();
}

// The "_" are removed first, so a field holding only those does not count as filled and does not
// clear the driver.
void TForm_RelatorioProducaoMotorista::saiuDoVeiculo()
{
    if (!MaskEdit_Veiculo->value().remove(u'_').trimmed().isEmpty())
        MaskEdit_Titular->clear();
}

// Builds the five parameters, queries when they differ from those of the open rows, and prints.
// The dates in the header are read from the same panel as the parameters.
void TForm_RelatorioProducaoMotorista::Imprimir()
{
    data::Params p = m_painel->parametros(QStringLiteral("Filial"), QStringLiteral("DataIni"), QStringLiteral("DataFim"));
    // An empty branch becomes "%", as an empty driver and plate do below.
    for (data::Param &x : p)
        if (x.name == QLatin1String("Filial") && x.value.toString().isEmpty())
            x.value = QStringLiteral("%");
    const QString titular = MaskEdit_Titular->text().trimmed();
    // The plate is normalised before it goes into both the query and the key, so two spellings
    // that normalise alike share the open rows.
    const QString placa = registers::NormalizaPlaca(MaskEdit_Veiculo->value().remove(u'_'));
    p.append({QStringLiteral("Motorista"), titular.isEmpty() ? QStringLiteral("%") : titular});
    p.append({QStringLiteral("Placa"), placa.isEmpty() ? QStringLiteral("%") : placa});
    QString chave;
    for (const data::Param &x : p)
        chave += x.value.toString() + u'|';
    // the open rows serve again while the five values stay
    if (!ClientDataSet_Relatorio->active() || chave != m_chaveDaConsulta) {
        // Cleared before the query, so that a failure cannot leave the old key beside other rows.
        // A built key holds five "|" and never equals the empty one, so the next print queries
        // again.
        m_chaveDaConsulta.clear();
        if (!abre(ClientDataSet_Relatorio, QLatin1String(consulta::ProducaoPorMotorista), p, QString::fromUtf8("Aguarde! Pesquisando Relações de Entrega...")))
            return;
        m_chaveDaConsulta = chave;
    }
    // An empty answer keeps its key as well: the same choice repeated shows the message again
    // without another query.
    if (ClientDataSet_Relatorio->isEmpty())
        return semResultado(QString::fromUtf8("Não foram Encontrados Registros que Satisfaçam essas Condições!"));
    print::TextJob job(configuracaoDoMotorista());
    job.open();
    // Leaving the setup drops the job, while the data set stays open for the next attempt.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeProducaoPorMotorista(job, m_painel->inicio->date(), m_painel->fim->date(), m_siglas, linhasDoMotorista(ClientDataSet_Relatorio->data()));
    job.close();
}

} // namespace cv::loads::reports
