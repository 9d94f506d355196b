/*
 * Prints one client's bills in fixed columns, grouped by destination branch with subtotals, totals
 * and freight indicators, and can mail the pages or write a spreadsheet. Two screens share one
 * class: m_gestrova picks the column layout, the recipient filter and the name of the mailed file.
 * Loading a client also fills the series list, and at least one series must be checked. Imprimir
 * then reads the bills, reads their invoices when the bills were prepared anew, lays the pages and
 * closes or abandons the job. The layout expects the bills of a destination branch to stand
 * together.
 */
#include "reports/movimento/MovimentoDeCliente.h"

#include "reports/movimento/CamposDoMovimento.h"

#include "invoices/PaineisDoRelatorio.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/office/Spreadsheet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/Instalacao.h"
#include "reports/Pagina.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Padrao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace cv::reports {

namespace {

constexpr int LarguraDoMovimento = 160;
constexpr int UltimaLinhaDoMovimento = 60;
// the subtotal of a branch whose invoice lines ran past this line goes to the next page
constexpr int UltimaLinhaDoSubtotal = 63;

// Running sums of a branch or of the whole report. The number of bills is a double like the rest
// because the indicators divide by it.
struct SomasDoMovimento {
    double conhecimentos = 0, volumes = 0, peso = 0, cubado = 0, valor = 0, frete = 0;
    void soma(double vol, double p, double c, double v, double f)
    {
        // One call stands for one bill, so this counts bills and not invoices.
        conhecimentos += 1;
        volumes += vol;
        peso += p;
        cubado += c;
        valor += v;
        frete += f;
    }
};

// Joins a bill to its invoices. Both parts are trimmed so that padding does not separate them, and
// the bar keeps the pairs "1", "23" and "12", "3" apart.
QString chaveDaNotaDoMovimento(const QString &filial, const QString &controle) { return filial.trimmed() + u'|' + controle.trimmed(); }

// The date alone: a time of day would run into the next date's column, twelve columns on.
QString dataDoMovimento(const QVariant &v)
{
    const QDateTime d = v.toDateTime();
    // A null or unreadable date becomes an empty text, which leaves its column blank.
    return v.isNull() || !d.isValid() ? QString() : text::dateToStr(d.date());
}

} // namespace

// Takes the first row only. An empty packet gives a client with all fields blank, which then
// clears the screen's fields.
ClienteDoMovimento clienteDoMovimento(const data::DataPacket &p)
{
    ClienteDoMovimento c;
    if (p.rows.isEmpty())
        return c;
    const data::Row &r = p.rows.first();
    const auto t = [&](const char *n) { return textoDaLinha(p, r, n); };
    c.cnpj = t("Cnpj");
    c.razaoSocial = t("RazaoSocial");
    c.tipoDeEndereco = t("TipoDeEndereco");
    c.endereco = t("Endereco");
    c.numero = t("Numero");
    c.cidade = t("Cidade");
    c.uf = t("Uf");
    return c;
}

// Collects the invoice numbers of each bill in the order of the packet, repeats included. The
// bills are looked up later with the same key function.
NotasDoMovimento agrupaNotasDoMovimento(const data::DataPacket &notas)
{
    NotasDoMovimento r;
    const int f = notas.indexOf(QLatin1String("FilialLancamento")), c = notas.indexOf(QLatin1String("Controle")),
              n = notas.indexOf(QLatin1String("NotaFiscal"));
    // Without one of the three columns there is nothing to join by: the map stays empty and the
    // bills print without invoice numbers.
    if (f < 0 || c < 0 || n < 0)
        return r;
    for (const data::Row &row : notas.rows)
        r[chaveDaNotaDoMovimento(row.value(f).toString(), row.value(c).toString())] << row.value(n).toString().trimmed();
    return r;
}

print::TextSettings folhaDoMovimentoDeCliente(bool email)
{
    print::TextSettings s = folhaGerencial(print::Pitch::S20cpp, LarguraDoMovimento, QString::fromUtf8("Relatório de Movimento de Cliente"),
                                           print::PrinterModel::Grafico);
    // a mailed report is saved, never shown
    s.preview.enabled = !email;
    return s;
}

// Turns the packet into texts for the spreadsheet: one column per field, headed by the field's
// name, and one row per record, whatever fields the server sent.
shell::GradeExportada gradeDoMovimento(const data::DataPacket &linhas, const QString &titulo)
{
    shell::GradeExportada g;
    g.titulo = titulo;
    for (const data::FieldDef &f : linhas.fields)
        g.colunas << shell::GradeExportada::Coluna{f.name, 0};
    for (const data::Row &r : linhas.rows) {
        QStringList celulas;
        for (qsizetype i = 0; i < linhas.fields.size(); ++i) {
            const QVariant v = r.value(i);
            // An empty cell still has to be added, or the later values of the row would move one
            // column to the left.
            if (v.isNull()) {
                celulas << QString();
                continue;
            }
            switch (linhas.fields[i].type) {
            case data::FieldType::DateTime:
            case data::FieldType::Date:
                // Date-and-time fields are cut to the date, so the time of day does not reach the
                // sheet.
                celulas << text::dateToStr(v.toDateTime().date());
                break;
            case data::FieldType::Float:
                celulas << text::floatToStr(v.toDouble());
                break;
            default:
                celulas << v.toString().trimmed();
            }
        }
        g.linhas << celulas;
    }
    return g;
}

QString arquivoDoMovimentoDeClienteGestrova(const QString &razaoSocial)
{
    return QStringLiteral("Movimento do Cliente - ") + razaoSocial.trimmed() + QStringLiteral(".txt");
}

// Strips the punctuation, since a slash in the name would be taken for a folder:
// 12.345.678/0001-90 gives MovimentoDoClienteCNPJ_12345678000190.TXT.
QString arquivoDoMovimentoDeCliente(const QString &cnpj)
{
    QString digitos = cnpj.trimmed();
    for (const QChar ch : {u'.', u'-', u'/'})
        digitos.remove(ch);
    return QStringLiteral("MovimentoDoClienteCNPJ_") + digitos + QStringLiteral(".TXT");
}

// The standard layout is the struct's own default values. It is built once and handed out by
// reference, so callers may keep the reference.
const FormaDoMovimento &formaDoMovimento()
{
    static const FormaDoMovimento f{};
    return f;
}

// The variant's layout: it starts from the defaults and replaces columns, masks and two switches.
// The titles and the column numbers describe the same page and have to be changed together.
const FormaDoMovimento &formaDoMovimentoGestrova()
{
    static const FormaDoMovimento f = [] {
        FormaDoMovimento g;
        g.titulos = "REMETENTE/DESTINATARIO       DESTINO          CTRC     VOL(S)         PESO  PESO CUBADO     VLR DA NOTA  VLR DO FRETE    "
                    "N.FISCAL EMISSAO    ENTREGA     OC  C/F";
        g.paginaAte = 161;
        g.peso = {63, "#######0.000"};
        g.cubado = {76, "#######0.000"};
        g.valor = {94, "###,##0.00"};
        g.frete = {108, "###,##0.00"};
        g.notas = 122;
        g.emissao = 131;
        // Zero means that the column is not printed; the variant's titles have no expected
        // delivery date.
        g.previsao = 0;
        g.entrega = 142;
        g.somaPeso = g.totalPeso = {63, "#######0.000"};
        g.somaCubado = g.totalCubado = {76, "#######0.000"};
        // Three columns further left than the value of a bill, with a mask three characters longer
        // (13 against 10), so both end in the same column and the digits line up.
        g.somaValor = {91, "##,###,##0.00"};
        g.somaFrete = {108, "###,##0.00"};
        // With this switch any code that is not null marks the bill, while the standard layout
        // also looks at what the code is.
        g.ocorrenciaQualquer = true;
        // The variant prints the indicators in a mailed report too; the standard layout leaves
        // them out there.
        g.indicadoresSempre = true;
        return g;
    }();
    return f;
}

// Goes through the bills once, adding each to the sums of its branch and of the report, and writes
// a subtotal when the next bill has another destination branch. Rows that are not grouped by
// FilialDestino would give a branch several subtotals. An empty packet still gives a header and a
// total of zeros.
void imprimeMovimentoDeCliente(print::TextJob &job, const data::DataPacket &linhas, const NotasDoMovimento &notas,
                               const ClienteDoMovimento &cli, const EscolhasDoMovimento &e, const std::function<QDateTime()> &dataHora,
                               const std::function<void()> &passo, const FormaDoMovimento &forma)
{
    // The columns are looked up once, before the loop. A missing one gives -1, which the readers
    // below turn into an empty text or zero, so a packet without it still prints.
    const auto i = [&](const char *n) { return linhas.indexOf(QLatin1String(n)); };
    const int iFilial = i("FilialLancamento"), iControle = i("Controle"), iDestino = i("FilialDestino"), iNumero = i("Conhecimento"),
              iEmissao = i("DataDeEmissao"), iPrevisao = i("PrevisaoDeEntrega"), iEntrega = i("DataDeEntrega"), iVolumes = i("Volumes"),
              iPeso = i("Peso"), iCubado = i("PesoCubado"), iValor = i("ValorDaNota"), iFrete = i("FreteTotal"), iCifFob = i("CifFob"),
              iCnpjResp = i("CnpjResponsavelPeloFrete"), iCnpjRem = i("CnpjRemetente"), iOcorrencia = i("CodigoDaOcorrencia");
    const auto t = [](const data::Row &r, int c) { return c < 0 ? QString() : r.value(c).toString(); };
    const auto n = [](const data::Row &r, int c) { return c < 0 ? 0.0 : r.value(c).toDouble(); };
    const QString regua(LarguraDoMovimento, u'-');
    int pagina = 0, linha = 0;
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        // The time is asked for at every header, so the pages of a long report can show different
        // times.
        job.print(1, 1, text::dateTimeToStr(dataHora()));
        centraNaColuna(job, 1, 83, QStringLiteral("RELATORIO DE MOVIMENTO DE CLIENTES"));
        job.printRight(1, forma.paginaAte, QStringLiteral("Pagina : ") + QString::number(pagina), print::RightEdge::EndsAt);
        centraNaColuna(job, 3, 83, QStringLiteral("PERIODO DE: ") + text::dateToStr(e.inicio) + QStringLiteral(" A ") + text::dateToStr(e.fim));
        job.print(4, 1, cli.razaoSocial);
        // The simplification removes the double blanks left when the street type or the number is
        // empty.
        job.print(5, 1, (cli.tipoDeEndereco.trimmed() + u' ' + cli.endereco.trimmed() + u' ' + cli.numero.trimmed()).simplified());
        job.print(6, 1, cli.cidade.trimmed() + u' ' + cli.uf);
        job.print(7, 1, cli.cnpj);
        job.print(8, 1, regua);
        job.print(9, 1, QLatin1String(forma.titulos));
        job.print(10, 1, regua);
        linha = 11;
    };
    // Leaves a blank line under the branch's name. It does not look for room itself: the callers
    // break the page first when it is needed.
    const auto abreFilial = [&](const QString &filial) {
        job.print(linha, 1, QStringLiteral("FILIAL: ") + filial);
        linha += 2;
    };
    // the counterpart of the client's role: for the payer, whoever of the other two is not the payer himself
    const auto contraparte = [&](const data::Row &r) -> const char * {
        // The result is also the prefix of the column names: "Remetente" leads to RemetenteUF and
        // RemetenteCidade. A client who is the sender falls through to "Destinatario".
        if (e.movimento == QLatin1String("DESTINATARIO"))
            return "Remetente";
        // A payer who is not the sender sees the sender; when both CNPJs are equal, the consignee
        // is shown.
        if (e.movimento == QLatin1String("RESPONSAVEL PELO FRETE") && t(r, iCnpjResp).trimmed() != t(r, iCnpjRem).trimmed())
            return "Remetente";
        return "Destinatario";
    };
    const auto numero = [&](int l, const FormaDoMovimento::Campo &c, double v) { job.printNumber(l, c.coluna, QLatin1String(c.mascara), v); };
    // Writes subtotals and the final total alike; total only switches the fields of the two
    // weights, which a layout may place differently.
    const auto somas = [&](int l, const SomasDoMovimento &s, bool total) {
        // the value's field may start on the cubed weight's last column: laid first, its leading
        // blank does not wipe that digit
        numero(l, forma.somaValor, s.valor);
        job.printNumber(l, 48, QStringLiteral("#######"), s.conhecimentos);
        job.printNumber(l, 55, QStringLiteral("#######"), s.volumes);
        numero(l, total ? forma.totalPeso : forma.somaPeso, s.peso);
        numero(l, total ? forma.totalCubado : forma.somaCubado, s.cubado);
        if (!e.semFrete)
            numero(l, forma.somaFrete, s.frete);
    };

    SomasDoMovimento filial, geral;
    cabecalho();
    // The guard is needed because first() must not be called on an empty list.
    if (!linhas.rows.isEmpty())
        abreFilial(t(linhas.rows.first(), iDestino));
    for (qsizetype k = 0; k < linhas.rows.size(); ++k) {
        const data::Row &r = linhas.rows[k];
        const QString destino = t(r, iDestino);
        // Done before the test for the summary form, so that subtotals and totals are complete
        // even when no bill is listed.
        for (SomasDoMovimento *s : {&filial, &geral})
            s->soma(n(r, iVolumes), n(r, iPeso), n(r, iCubado), n(r, iValor), n(r, iFrete));
        // The summary form skips the whole bill, invoices included, so linha moves on only with
        // the subtotals and branch names.
        if (!e.sintetico) {
            const char *parte = contraparte(r);
            // The counterpart can differ from bill to bill, so its three columns are looked up for
            // each row.
            const int iNome = linhas.indexOf(QLatin1String(parte)), iUf = linhas.indexOf(QLatin1String(parte) + QStringLiteral("UF")),
                      iCidade = linhas.indexOf(QLatin1String(parte) + QStringLiteral("Cidade"));
            // With a recipient filter the chosen recipient's name replaces the one in the row;
            // state and city still come from the row.
            job.print(linha, 1, (e.nomeDaContraparte.isEmpty() ? t(r, iNome) : e.nomeDaContraparte).left(25));
            job.print(linha, 30, t(r, iUf) + u' ' + t(r, iCidade).left(10));
            job.print(linha, 47, t(r, iNumero));
            job.printNumber(linha, 55, QStringLiteral("#######"), n(r, iVolumes));
            numero(linha, forma.peso, n(r, iPeso));
            numero(linha, forma.cubado, n(r, iCubado));
            numero(linha, forma.valor, n(r, iValor));
            if (!e.semFrete)
                numero(linha, forma.frete, n(r, iFrete));
            job.print(linha, forma.emissao, dataDoMovimento(iEmissao < 0 ? QVariant() : r.value(iEmissao)));
            if (forma.previsao > 0)
                job.print(linha, forma.previsao, dataDoMovimento(iPrevisao < 0 ? QVariant() : r.value(iPrevisao)));
            job.print(linha, forma.entrega, dataDoMovimento(iEntrega < 0 ? QVariant() : r.value(iEntrega)));
            const QString ocorrencia = t(r, iOcorrencia).trimmed();
            // Tests for null and not for blank, so in the variant an empty but present code counts
            // as an occurrence.
            const bool temOcorrencia = iOcorrencia >= 0 && !r.value(iOcorrencia).isNull();
            // The conditional binds more loosely than the && in it, so the whole right-hand test
            // belongs to the standard layout: the code must be filled and differ from 0000000001.
            if (forma.ocorrenciaQualquer ? temOcorrencia : !ocorrencia.isEmpty() && ocorrencia != QLatin1String("0000000001"))
                job.print(linha, 154, QStringLiteral("OC"));
            job.print(linha, 158, t(r, iCifFob));
            const QStringList nfs = notas.value(chaveDaNotaDoMovimento(t(r, iFilial), t(r, iControle)));
            for (const QString &nf : nfs)
                job.print(linha++, forma.notas, nf);
            // The loop moved linha only for invoices; without this step the next bill would
            // overwrite this one.
            if (nfs.isEmpty())
                ++linha;
        }
        if (passo)
            passo();
        const bool ultima = k + 1 == linhas.rows.size();
        // The next row is read only when there is one; the last bill closes its branch in any
        // case.
        const QString proxima = ultima ? QString() : t(linhas.rows[k + 1], iDestino);
        if (ultima || proxima != destino) {
            // This limit is 63 and not 60, so a subtotal can still stand under its bills where
            // another bill would no longer start.
            if (linha > UltimaLinhaDoSubtotal)
                cabecalho();
            job.print(linha, 1, regua);
            job.print(linha + 1, 1, QStringLiteral("SUB TOTAL FILIAL: ") + destino);
            somas(linha + 1, filial, false);
            // The rule and the figures take two lines, and two blank ones follow.
            linha += 4;
            // Cleared only after it was printed; geral keeps running over all branches.
            filial = {};
            if (!ultima) {
                if (linha > UltimaLinhaDoMovimento)
                    cabecalho();
                abreFilial(proxima);
            }
        } else if (linha > UltimaLinhaDoMovimento) {
            // The branch goes on: its name is repeated under the new header, so that each page
            // tells whose bills it lists.
            cabecalho();
            abreFilial(destino);
        }
    }
    // the totals with their indicators stay on one page
    const bool indicadores = forma.indicadoresSempre || !e.email;
    // Eight lines are the rule, the total, a blank line and five indicators; without the
    // indicators only the rule and the total remain.
    const int altura = indicadores ? 8 : 2;
    if (linha + altura - 1 > job.settings().lines)
        cabecalho();
    job.print(linha, 1, regua);
    const int total = linha + 1;
    job.print(total, 1, QStringLiteral("TOTAL"));
    somas(total, geral, true);
    // The legend shares the last line written, so it moves from the total to the last indicator
    // when those are printed.
    int ultimaEscrita = total;
    if (indicadores) {
        // With a divisor of zero the label stays and the number is left out, which avoids a
        // division by zero.
        const auto indicador = [&](int l, const char *rotulo, int coluna, const char *mascara, double a, double b, double fator = 1) {
            job.print(l, 1, QLatin1String(rotulo));
            if (b != 0)
                job.printNumber(l, coluna, QLatin1String(mascara), a / b * fator);
        };
        // Freight for each unit of weight, taken from the real and not the cubed weight: 500 of
        // freight over a weight of 2000 prints 0.250.
        indicador(total + 2, "FRETE KILO", 25, "#####0.000", geral.frete, geral.peso);
        // Each bill counts as one delivery here, whether or not it has a delivery date.
        indicador(total + 3, "FRETE POR ENTREGA", 26, "#####0.00", geral.frete, geral.conhecimentos);
        indicador(total + 4, "PESO POR ENTREGA", 25, "#####0.000", geral.peso, geral.conhecimentos);
        indicador(total + 5, "VALOR AGREGADO", 26, "#####0.00", geral.valor, geral.peso);
        // The factor makes it a percentage of the invoice value: 500 of freight on 25000 is 2.000.
        indicador(total + 6, "FRETE PERCENTUAL", 25, "#####0.000", geral.frete, geral.valor, 100);
        ultimaEscrita = total + 6;
    }
    job.print(ultimaEscrita, 120, QStringLiteral("LEGENDA COLUNA OC -> NOTA COM OCORRENCIA."));
}

// --- the screen -----------------------------------------------------------------------------------

TForm_RelatorioMovimentoDeCliente::TForm_RelatorioMovimentoDeCliente(remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_RelatorioMovimentoDeCliente(QStringLiteral("Form_RelatorioMovimentoDeCliente"), false, licenca, parent)
{
}

// The same screen with the flag set; all differences follow from it in the shared constructor and
// in Imprimir.
TForm_RelatorioMovimentoDeClienteGestrova::TForm_RelatorioMovimentoDeClienteGestrova(remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_RelatorioMovimentoDeCliente(QStringLiteral("Form_RelatorioMovimentoDeClienteGestrova"), true, licenca, parent)
{
}

// Builds the widgets of both variants and then shows or hides what differs, so the recipient's
// pointers are valid in either. consultaCliente is a member function object, so the look-up can be
// replaced without opening a dialog.
TForm_RelatorioMovimentoDeCliente::TForm_RelatorioMovimentoDeCliente(const QString &form, bool gestrova, remote::ConnectionBroker *licenca,
                                                                     QWidget *parent)
    : shell::TelaDeRelatorio(form, QString::fromUtf8("Relatório de Movimento de Cliente"), parent, {QStringLiteral("Ajuda")}),
      consultaCliente([] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); }),
      m_broker(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Mov")),
      m_gestrova(gestrova)
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    // Returns an empty text when the dialog is cancelled, which geraPlanilha takes as giving up.
    // The dialog belongs to the unique_ptr and is deleted on every way out.
    escolheArquivoDaPlanilha = [this] {
        std::unique_ptr<QFileDialog> d(shell::dmConexao().SaveDialog_Excel(this));
        if (ui::runModal(*d) != QDialog::Accepted || d->selectedFiles().isEmpty())
            return QString();
        return d->selectedFiles().first();
    };
    DateEdit_Inicial = novaData("DateEdit_Inicial");
    DateEdit_Final = novaData("DateEdit_Final");
    QWidget *datas = periodoComReferencia(this, DateEdit_Inicial, DateEdit_Final, RadioButton_Emissao, RadioButton_Cadastro);

    auto *cliente = new QWidget(this);
    auto *hCliente = new QHBoxLayout(cliente);
    hCliente->setContentsMargins(0, 0, 0, 0);
    Edit_Cnpj = new QLineEdit(cliente);
    Edit_Cnpj->setObjectName(QStringLiteral("Edit_Cnpj"));
    Edit_Cnpj->setReadOnly(true);
    Edit_Cnpj->setMinimumWidth(Edit_Cnpj->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000/0000-000")));
    Edit_RazaoSocial = new QLineEdit(cliente);
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    SpeedButton1 = new QPushButton(QStringLiteral("..."), cliente);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Clique aqui para localizar o Cliente"));
    hCliente->addWidget(Edit_Cnpj);
    hCliente->addWidget(SpeedButton1);
    hCliente->addWidget(Edit_RazaoSocial, 1);

    ComboBox_Tipo = new QComboBox(this);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    // These texts are used as values: they travel to the server as Movimento, and the layout
    // compares them to choose the counterpart. Changing one here means changing it there as well.
    ComboBox_Tipo->addItems({QStringLiteral("REMETENTE"), QStringLiteral("DESTINATARIO"), QStringLiteral("RESPONSAVEL PELO FRETE")});
    CheckListBox_Serie = listaDeSeries(this);
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // Imprimir goes by the position: index 1 sorts by city and the other by CT-e, so the order of
    // the items matters.
    ComboBox_Ordem->addItems({QStringLiteral("NOTA FISCAL"), QStringLiteral("CIDADE")});
    CheckBox_Sintetico = new QCheckBox(QString::fromUtf8("Sintético"), this);
    CheckBox_Sintetico->setObjectName(QStringLiteral("CheckBox_Sintetico"));
    CheckBox_SemFrete = new QCheckBox(QStringLiteral("Sem Frete"), this);
    CheckBox_SemFrete->setObjectName(QStringLiteral("CheckBox_SemFrete"));
    CheckBox_BaseCnpj = new QCheckBox(QStringLiteral("Usar base do Cnpj"), this);
    CheckBox_BaseCnpj->setObjectName(QStringLiteral("CheckBox_BaseCnpj"));
    auto *marcas = new QWidget(this);
    auto *hMarcas = new QHBoxLayout(marcas);
    hMarcas->setContentsMargins(0, 0, 0, 0);
    for (QCheckBox *c : {CheckBox_Sintetico, CheckBox_SemFrete, CheckBox_BaseCnpj})
        hMarcas->addWidget(c);
    hMarcas->addStretch();

    criterios()->addRow(QString::fromUtf8("Período"), datas);
    criterios()->addRow(QStringLiteral("Cliente"), cliente);
    criterios()->addRow(QStringLiteral("Tipo"), ComboBox_Tipo);
    criterios()->addRow(QStringLiteral("Movimento"), CheckListBox_Serie);
    criterios()->addRow(QStringLiteral("Ordenar por:"), ComboBox_Ordem);
    criterios()->addRow(QString(), marcas);

    // the variant's recipient, chosen with the same look-up
    auto *destinatario = new QWidget(this);
    auto *hDestinatario = new QHBoxLayout(destinatario);
    hDestinatario->setContentsMargins(0, 0, 0, 0);
    CheckBox_Destinatario = new QCheckBox(QStringLiteral("Destinatario"), destinatario);
    CheckBox_Destinatario->setObjectName(QStringLiteral("CheckBox_Destinatario"));
    Edit_CnpjDestinatario = new QLineEdit(destinatario);
    Edit_CnpjDestinatario->setObjectName(QStringLiteral("Edit_CnpjDestinatario"));
    Edit_CnpjDestinatario->setReadOnly(true);
    Edit_CnpjDestinatario->setMinimumWidth(Edit_Cnpj->minimumWidth());
    SpeedButton_Destinatario = new QPushButton(QStringLiteral("..."), destinatario);
    SpeedButton_Destinatario->setObjectName(QStringLiteral("SpeedButton_Destinatario"));
    SpeedButton_Destinatario->setToolTip(QStringLiteral("Clique aqui para localizar o Destinatario"));
    Edit_RazaoSocialDestinatario = new QLineEdit(destinatario);
    Edit_RazaoSocialDestinatario->setObjectName(QStringLiteral("Edit_RazaoSocialDestinatario"));
    Edit_RazaoSocialDestinatario->setReadOnly(true);
    hDestinatario->addWidget(CheckBox_Destinatario);
    hDestinatario->addWidget(Edit_CnpjDestinatario);
    hDestinatario->addWidget(SpeedButton_Destinatario);
    hDestinatario->addWidget(Edit_RazaoSocialDestinatario, 1);
    // Disabled by hand because the box starts unchecked and toggled fires only on a change.
    for (QWidget *w : {static_cast<QWidget *>(Edit_CnpjDestinatario), static_cast<QWidget *>(SpeedButton_Destinatario),
                       static_cast<QWidget *>(Edit_RazaoSocialDestinatario)})
        w->setEnabled(false);
    connect(CheckBox_Destinatario, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget *w : {static_cast<QWidget *>(Edit_CnpjDestinatario), static_cast<QWidget *>(SpeedButton_Destinatario),
                           static_cast<QWidget *>(Edit_RazaoSocialDestinatario)})
            w->setEnabled(on);
    });
    connect(SpeedButton_Destinatario, &QPushButton::clicked, this, [this] {
        // Looking for another party switches mailing off, so it has to be ticked again for the new
        // choice.
        Email->CheckBox_Email->setChecked(false);
        const QString cnpj = consultaCliente().left(20).trimmed();
        // An empty answer means nothing was chosen, and the recipient already loaded stays.
        if (!cnpj.isEmpty())
            carregaDestinatario(cnpj);
    });
    if (m_gestrova) {
        criterios()->addRow(QString(), destinatario);
        // the variant reads the emission date only
        RadioButton_Emissao->setVisible(false);
        RadioButton_Cadastro->setVisible(false);
    } else {
        // The row is not added to the form but the widgets exist, so they are hidden to keep them
        // from showing loose on the screen.
        destinatario->setVisible(false);
    }

    Email = new invoices::PainelDeEmail(*m_broker, this);
    Email->setTitle(QString::fromUtf8("E-Mails pré Cadastrados"));
    // The CNPJ is read when the panel asks for it, so the contacts follow whichever client is
    // loaded at that moment.
    Email->cnpjDosContatos = [this] { return m_cliente.cnpj; };
    // the contact grid's titles as this report names them
    if (auto *m = qobject_cast<data::DataSetModel *>(Email->DBGrid_Contato->model())) {
        QList<data::DataSetModel::Column> colunas = m->columns();
        const QStringList titulos{QStringLiteral("Enviar?"), QStringLiteral("Destino"), QStringLiteral("email")};
        // Stops at the shorter of the two lists, so a grid with fewer columns is not read past its
        // end; further columns keep their titles.
        for (int c = 0; c < titulos.size() && c < colunas.size(); ++c)
            colunas[c].caption = titulos[c];
        m->setColumns(colunas);
    }
    criterios()->addRow(Email);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    raiz()->addWidget(ProgressBar);

    connect(SpeedButton1, &QPushButton::clicked, this, &TForm_RelatorioMovimentoDeCliente::SpeedButton1Click);
    // Connected after the items were added, so filling the box does not read the series. The
    // constructor does not read them either: that happens when a client is loaded or this choice
    // changes.
    connect(ComboBox_Tipo, &QComboBox::currentIndexChanged, this, [this] { atualizaSeries(); });
    if (instalacao::movimentoComSerieUni(shell::Config()))
        acrescentaSerie(CheckListBox_Serie, QStringLiteral("UNI"));
}

TForm_RelatorioMovimentoDeCliente::~TForm_RelatorioMovimentoDeCliente() = default;

void TForm_RelatorioMovimentoDeCliente::SpeedButton1Click()
{
    Email->CheckBox_Email->setChecked(false);
    const QString cnpj = consultaCliente().left(20).trimmed();
    if (cnpj.isEmpty())
        return;
    carregaCliente(cnpj);
}

// Looks the client up on the server and shows it. If the read fails, the assignment does not
// happen and the previous client stays both in m_cliente and on the screen.
void TForm_RelatorioMovimentoDeCliente::carregaCliente(const QString &cnpj)
{
    try {
        m_cliente = clienteDoMovimento(leRelatorioAuxiliar(m_broker, QStringLiteral("ClienteDoMovimento"), {{QStringLiteral("Cnpj"), cnpj}}));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    Edit_Cnpj->setText(m_cliente.cnpj.trimmed());
    Edit_RazaoSocial->setText(m_cliente.razaoSocial.trimmed());
    // Puts the cursor at the start so that a long name shows its beginning.
    Edit_RazaoSocial->setCursorPosition(0);
    atualizaSeries();
}

// The same for the variant's recipient. It is used in printing only while CheckBox_Destinatario is
// checked, so a loaded recipient may stay without effect.
void TForm_RelatorioMovimentoDeCliente::carregaDestinatario(const QString &cnpj)
{
    try {
        m_destinatario =
            clienteDoMovimento(leRelatorioAuxiliar(m_broker, QStringLiteral("ClienteDoMovimento"), {{QStringLiteral("Cnpj"), cnpj}}));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    Edit_CnpjDestinatario->setText(m_destinatario.cnpj.trimmed());
    Edit_RazaoSocialDestinatario->setText(m_destinatario.razaoSocial.trimmed());
    Edit_RazaoSocialDestinatario->setCursorPosition(0);
    atualizaSeries();
}

void TForm_RelatorioMovimentoDeCliente::atualizaSeries() { preencheSeries(CheckListBox_Serie, m_broker); }

QStringList TForm_RelatorioMovimentoDeCliente::series() const { return seriesMarcadas(CheckListBox_Serie); }

// Runs in a fixed order: choices, bills, invoices, report number, pages, mail, end of the job,
// spreadsheet. Each early return after the job was opened has to abandon it first.
void TForm_RelatorioMovimentoDeCliente::Imprimir()
{
    const QStringList s = series();
    if (s.isEmpty()) {
        ui::showMessage(QString::fromUtf8("É necessário escolher pelo menos uma serie"));
        return;
    }
    EscolhasDoMovimento e;
    e.movimento = ComboBox_Tipo->currentText();
    e.inicio = DateEdit_Inicial->date();
    e.fim = DateEdit_Final->date();
    e.sintetico = CheckBox_Sintetico->isChecked();
    e.semFrete = CheckBox_SemFrete->isChecked();
    e.email = Email->enviar();
    // Both conditions count: the box exists in the standard screen too, though hidden.
    const bool porDestinatario = m_gestrova && CheckBox_Destinatario->isChecked();
    if (porDestinatario)
        e.nomeDaContraparte = m_destinatario.razaoSocial;
    // The same map goes to the bills, the invoices and the spreadsheet, so that all three describe
    // the same selection. The variant sends the emission date whatever its hidden buttons hold.
    QVariantMap opcoes{{QStringLiteral("Cnpj"), m_cliente.cnpj.trimmed()},
                       {QStringLiteral("Raiz"), CheckBox_BaseCnpj->isChecked()},
                       {QStringLiteral("Movimento"), e.movimento},
                       {QStringLiteral("Referencia"), !m_gestrova && RadioButton_Cadastro->isChecked() ? QStringLiteral("Cadastro")
                                                                                                        : QString::fromUtf8("Emissão")},
                       {QStringLiteral("Inicio"), e.inicio},
                       {QStringLiteral("Fim"), e.fim},
                       {QStringLiteral("Series"), s},
                       {QStringLiteral("Ordem"), ComboBox_Ordem->currentIndex() == 1 ? QStringLiteral("Cidade") : QStringLiteral("CT-e")},
                       {QStringLiteral("SemConsignatarioAnonimo"), instalacao::movimentoSemConsignatarioAnonimo(shell::Config())}};
    if (porDestinatario)
        opcoes.insert(QStringLiteral("Destino"), m_destinatario.cnpj.trimmed());
    try {
        const data::DataPacket linhas =
            m_fonte->abre(QStringLiteral("MovimentoDoCliente"), opcoes, QStringLiteral("Pesquisando Registros. Aguarde...")).data();
        if (linhas.rows.isEmpty()) {
            semResultado(QString::fromUtf8("Não há Movimento"));
            return;
        }
        // the invoices go with the rows they were read for
        if (m_preparacoesDasNotas != m_fonte->preparacoes()) {
            m_notas = agrupaNotasDoMovimento(leRelatorioAuxiliar(m_broker, QStringLiteral("NotasDoMovimento"), opcoes));
            // Set after the invoices arrived: if that read throws, the next print tries again
            // instead of pairing new bills with old invoices.
            m_preparacoesDasNotas = m_fonte->preparacoes();
        }
        // Asked for on each print and before the printer set-up, so also for a print that is then
        // cancelled there.
        m_numero = m_broker->appServer().call(QStringLiteral("ProximoNumeroDeRelatorio")).toString();
        const auto passo = shell::passosDoProgresso(ProgressBar, int(linhas.rows.size()));
        // the text report mails instead of printing; the variant prints and then mails
        const bool soEnvia = e.email && !m_gestrova;
        print::TextJob job(folhaDoMovimentoDeCliente(soEnvia));
        job.open();
        // A report that is only mailed skips the printer set-up and goes straight to the layout.
        if (!soEnvia && !job.setup()) {
            job.abandon();
            return;
        }
        imprimeMovimentoDeCliente(job, linhas, m_notas, m_cliente, e, [this] { return dataHoraDoServidor(m_broker); }, passo,
                                  m_gestrova ? formaDoMovimentoGestrova() : formaDoMovimento());
        if (e.email) {
            try {
                // The mail takes the laid pages from the job, so it has to go out before the job
                // is closed or abandoned.
                m_arquivo = Email->Envia(job.document(),
                                         m_gestrova ? arquivoDoMovimentoDeClienteGestrova(m_cliente.razaoSocial)
                                                    : arquivoDoMovimentoDeCliente(m_cliente.cnpj),
                                         QString::fromUtf8("Segue Anexo a Cópia do Relatório de Movimento do Cliente "));
            } catch (const std::exception &x) {
                // a refused mail ends the report: nothing printed, the wait window already closed
                job.abandon();
                // This return skips the reset further down, so the bar is cleared here.
                ProgressBar->setValue(0);
                ui::messageBox(QString::fromStdString(x.what()), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
                return;
            }
        }
        // When the report is only mailed nothing is to be printed, and the job is dropped once its
        // document was sent.
        if (soEnvia)
            job.abandon();
        else
            job.close();
        ProgressBar->setValue(0);
        // Comes after the job has ended, so a refused spreadsheet leaves the report as it is. Only
        // the standard screen offers it, and only where the installation asks for it.
        if (!m_gestrova && instalacao::movimentoEmPlanilha(shell::Config()))
            geraPlanilha(opcoes);
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

// Reads its own rows with the report's options, asks whether a sheet is wanted, writes it and
// opens it. A remote error is not caught here and reaches the handler in Imprimir.
void TForm_RelatorioMovimentoDeCliente::geraPlanilha(const QVariantMap &opcoes)
{
    data::DataPacket linhas;
    {
        // The braces end the life of the wait window before the question below appears.
        const shell::ProcessaNoEscopo espera(QStringLiteral("Aguarde! Montando a Planilha Excel"));
        linhas = leRelatorioAuxiliar(m_broker, QStringLiteral("PlanilhaDoMovimento"), opcoes);
    }
    if (ui::messageBox(QString::fromUtf8("Deseja gerar uma Planilha Excel deste Relatório?"), ui::applicationTitle(), ui::MessageButtons::YesNo,
                       ui::MessageIcon::Question) != ui::MessageResult::Yes)
        return;
    // The chooser can be replaced and may be empty; an empty function counts as no file chosen
    // instead of throwing.
    const QString arquivo = escolheArquivoDaPlanilha ? escolheArquivoDaPlanilha() : QString();
    if (arquivo.isEmpty())
        return;
    try {
        shell::GravaPlanilhaDaGrade(arquivo, gradeDoMovimento(linhas, windowTitle()));
    } catch (const office::SpreadsheetError &e) {
        ui::showMessage(e.message());
        return;
    }
    // Reached only after the file was written, so m_planilha does not name a sheet that failed.
    m_planilha = arquivo;
    office::openWithDesktop(arquivo);
}

} // namespace cv::reports
