/*
 * Turns the freight bills of one origin branch into lines with sums and percentage shares, sorts
 * them and prints them on a 136-column text job. Imprimir drives the path: it collects the options
 * from the screen, opens the source, passes the rows to linhasPorDestino or linhasPorPagador and
 * hands lines and totals to imprimeOrigemDestino. The model given to the TelaDaOrigem constructor
 * picks the server report, the arithmetic and the page layout. The three forms at the end differ
 * only in that model, their form name and their caption. The destination list exists in two of the
 * models, so its pointer is tested before use.
 */
#include "reports/movimento/OrigemDestino.h"

#include "reports/movimento/CamposDoMovimento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/Instalacao.h"
#include "reports/Pagina.h"
#include "reports/server/RelatoriosGerenciais.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Privilegio.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <algorithm>

namespace cv::reports {

namespace {

// The ruler has this length and the page number ends at this column. Both layouts close on it: the
// last share takes 7 characters from column 128 or 6 from column 129, and each ends at 134.
constexpr int LarguraDaOrigem = 134;
constexpr int UltimaLinhaDaOrigem = 60;
// Stands for "no filter" in the series field and in the destination list. Imprimir compares with
// it and leaves the option out, so the literal the series field starts with must stay equal to it.
const QString TodasDaOrigem = QStringLiteral("TODAS");

// Numeric sort key for both line builders. "CLIENTE" does not get here, because their comparators
// settle names first; any other word without a branch of its own sorts by invoice value.
double chaveDaOrigem(const LinhaDaOrigem &l, const QString &ordem)
{
    if (ordem == QLatin1String("FRETE"))
        return l.frete;
    if (ordem == QLatin1String("VOLUMES"))
        return l.volumes;
    if (ordem == QLatin1String("PESO"))
        return l.peso;
    return l.valor;
}

} // namespace

// The rows arrive already grouped by destination and payer, so each becomes one line with its sums
// unchanged and just the shares are worked out here. `total` may be null when the caller does not
// want the totals.
QList<LinhaDaOrigem> linhasPorDestino(const data::DataPacket &linhas, const data::DataPacket &totais, const QString &ordem,
                                      TotalDaOrigem *total)
{
    TotalDaOrigem t;
    // Only the first row of the totals counts. Without one, t keeps its zeros and the shares below
    // are taken against zero.
    if (!totais.rows.isEmpty()) {
        const data::Row &r = totais.rows.first();
        // The values are assigned by position, so their order must follow the fields of
        // TotalDaOrigem: bills, volumes, weight, value, freight.
        t = {valorDaLinha(totais, r, "TotalDespacho"), valorDaLinha(totais, r, "TotalVolumes"), valorDaLinha(totais, r, "TotalPeso"),
             valorDaLinha(totais, r, "TotalValorDaNota"), valorDaLinha(totais, r, "TotalFreteTotal")};
    }
    if (total)
        *total = t;
    QList<LinhaDaOrigem> r;
    for (const data::Row &row : linhas.rows) {
        LinhaDaOrigem l;
        // Branch codes are trimmed because the sort below compares them as text, where "01 " and
        // "01" would count as two branches.
        l.filialOrigem = textoDaLinha(linhas, row, "FilialOrigem").trimmed();
        l.filialDestino = textoDaLinha(linhas, row, "FilialDestino").trimmed();
        l.cnpj = textoDaLinha(linhas, row, "CnpjResponsavelPeloFrete");
        l.razaoSocial = textoDaLinha(linhas, row, "RazaoSocial");
        l.despacho = valorDaLinha(linhas, row, "Despacho");
        l.volumes = valorDaLinha(linhas, row, "Volumes");
        l.peso = valorDaLinha(linhas, row, "Peso");
        l.valor = valorDaLinha(linhas, row, "ValorDaNota");
        l.frete = valorDaLinha(linhas, row, "FreteTotal");
        // The base is the separate totals packet, not a sum over these rows, so the printed shares
        // need not add up to 100.
        l.pDespacho = participacao(l.despacho, t.despacho);
        l.pVolumes = participacao(l.volumes, t.volumes);
        l.pPeso = participacao(l.peso, t.peso);
        l.pValor = participacao(l.valor, t.valor);
        l.pFrete = participacao(l.frete, t.frete);
        r << l;
    }
    // The branches are compared before the chosen order, which keeps the lines of one destination
    // together; the key decides just within an origin and destination pair. Rows with equal keys
    // stay in the order they arrived.
    std::stable_sort(r.begin(), r.end(), [&](const LinhaDaOrigem &a, const LinhaDaOrigem &b) {
        if (a.filialOrigem != b.filialOrigem)
            return a.filialOrigem < b.filialOrigem;
        if (a.filialDestino != b.filialDestino)
            return a.filialDestino < b.filialDestino;
        if (ordem == QLatin1String("CLIENTE"))
            return a.razaoSocial < b.razaoSocial;
        return chaveDaOrigem(a, ordem) < chaveDaOrigem(b, ordem);
    });
    return r;
}

// The first pass adds each bill to its payer's line and to the grand total; the shares wait for a
// second pass because they need the finished total. Payers are told apart by the CNPJ text exactly
// as read, so bills with a blank one fall into a single line.
QList<LinhaDaOrigem> linhasPorPagador(const data::DataPacket &conhecimentos, const QString &ordem, TotalDaOrigem *total)
{
    QList<LinhaDaOrigem> r;
    TotalDaOrigem t;
    // Holds positions in r rather than pointers, since appending a line may move the ones already
    // there.
    QHash<QString, qsizetype> posicao;
    for (const data::Row &row : conhecimentos.rows) {
        const QString cnpj = textoDaLinha(conhecimentos, row, "CnpjResponsavelPeloFrete");
        auto it = posicao.find(cnpj);
        if (it == posicao.end()) {
            LinhaDaOrigem l;
            l.cnpj = cnpj;
            l.razaoSocial = textoDaLinha(conhecimentos, row, "RazaoSocial");
            // the sender of the payer's first bill
            l.cidadeRemetente = textoDaLinha(conhecimentos, row, "CidadeRemetente");
            r << l;
            it = posicao.insert(cnpj, r.size() - 1);
        }
        // Taken afresh for each bill, after the possible append above, which could have left an
        // earlier reference dangling.
        LinhaDaOrigem &l = r[*it];
        const double vol = valorDaLinha(conhecimentos, row, "Volumes"), peso = valorDaLinha(conhecimentos, row, "Peso"),
                     valor = valorDaLinha(conhecimentos, row, "ValorDaNota"), frete = valorDaLinha(conhecimentos, row, "FreteTotal");
        // Each row is one bill, so it counts as 1. A payer with three bills weighing 10, 20 and 30
        // ends with despacho 3 and peso 60.
        l.despacho += 1;
        l.volumes += vol;
        l.peso += peso;
        l.valor += valor;
        l.frete += frete;
        t.despacho += 1;
        t.volumes += vol;
        t.peso += peso;
        t.valor += valor;
        t.frete += frete;
    }
    // a zero total leaves its shares empty; the bills' and volumes' shares are kept whole
    const auto parte = [](double v, double g) { return g > 0 ? v / g * 100 : 0.0; };
    for (LinhaDaOrigem &l : r) {
        // Rounding can make the column miss 100: three payers with one bill each get 33 apiece, 99
        // together. Halves go up, so 1 bill of 8 is 12.5 and becomes 13.
        l.pDespacho = std::round(parte(l.despacho, t.despacho));
        l.pVolumes = std::round(parte(l.volumes, t.volumes));
        l.pPeso = parte(l.peso, t.peso);
        l.pValor = parte(l.valor, t.valor);
        l.pFrete = parte(l.frete, t.frete);
    }
    // Payers with equal keys keep the order of their first bills, because r was filled in that
    // order and the sort is stable.
    std::stable_sort(r.begin(), r.end(), [&](const LinhaDaOrigem &a, const LinhaDaOrigem &b) {
        if (ordem == QLatin1String("CLIENTE"))
            return a.razaoSocial < b.razaoSocial;
        return chaveDaOrigem(a, ordem) > chaveDaOrigem(b, ordem);
    });
    if (total)
        *total = t;
    return r;
}

// Pitch, width and printer are the same for the three models; the title alone varies. The 136
// columns leave two free to the right of the ruler.
print::TextSettings folhaDaOrigem(ModeloDaOrigem modelo)
{
    return folhaGerencial(print::Pitch::S17cpp, 136,
                          modelo == ModeloDaOrigem::PorDestino ? QString::fromUtf8("Relatório de Movimento da Filial Origem-Destino")
                                                               : QString::fromUtf8("Relatório de Movimento da Filial (Origem/Destino)"),
                          print::PrinterModel::Epson);
}

// Expects lines already sorted and computed and a job already opened and set up; closing it is
// left to the caller. The lambdas share `linha` by reference: cabecalho resets it, texto prints on
// it and the loop advances it. dataHora is called once per page and passo once per detail line.
void imprimeOrigemDestino(print::TextJob &job, ModeloDaOrigem modelo, const QList<LinhaDaOrigem> &linhas, const TotalDaOrigem &total,
                          const CabecalhoDaOrigem &cab, bool zemba, const std::function<QString()> &dataHora,
                          const std::function<void()> &passo)
{
    const bool porDestino = modelo == ModeloDaOrigem::PorDestino;
    const QString regua(LarguraDaOrigem, u'-');
    int pagina = 0, linha = 0;
    const auto cabecalho = [&] {
        // The first header goes on the page the job starts with; each later one asks for a new
        // page first.
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, dataHora());
        centraNaColuna(job, 1, 75, QStringLiteral("RELATORIO DE MOVIMENTO DA FILIAL (ORIGEM/DESTINO)"));
        job.printRight(1, LarguraDaOrigem, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        centraNaColuna(job, 2, 75, QStringLiteral("PERIODO: ") + text::dateToStr(cab.inicio) + QStringLiteral(" A ") + text::dateToStr(cab.fim));
        // The second model has no destination to name. In the others the list's text is printed as
        // chosen, so a run over all destinations reads "TODAS".
        job.print(3, 1, QStringLiteral("Filial Origem ") + cab.filial.trimmed() +
                            (modelo == ModeloDaOrigem::OrigemEDestino ? QString() : QStringLiteral(" - Filial Destino ") + cab.destino.trimmed()));
        job.print(4, 1, regua);
        job.print(5, 1, porDestino ? QStringLiteral("CLIENTE            DEST DESPACHOS        %    VOLUMES        %            PESO        %      "
                                                    "VALOR NOTA        %         FRETE       %")
                                   : QStringLiteral("CLIENTE                  DESPACHOS       %      VOLUMES       %           PESO       %       "
                                                    "VALOR NOTA       %         FRETE        %"));
        job.print(6, 1, regua);
        linha = 7;
        if (porDestino)
            job.print(linha++, 1, QStringLiteral("Filial: ") + cab.filial.left(2));
    };
    // Takes no line number: it prints on whatever line `linha` holds at the moment of the call.
    const auto texto = [&](int coluna, const char16_t *formato, double v) { job.print(linha, coluna, text::format(formato, {v})); };
    cabecalho();
    for (const LinhaDaOrigem &l : linhas) {
        if (linha > UltimaLinhaDaOrigem)
            cabecalho();
        if (porDestino) {
            // Cut at 20 characters, which leaves column 21 blank before the destination at 22.
            job.print(linha, 1, l.razaoSocial.left(20));
            job.print(linha, 22, l.filialDestino);
            texto(25, u"%9.0n", l.despacho);
            texto(36, u"%7.3f", l.pDespacho);
            texto(45, u"%9.0n", l.volumes);
            texto(56, u"%7.3f", l.pVolumes);
            texto(65, u"%14.4n", l.peso);
            texto(81, u"%7.3f", l.pPeso);
            texto(90, u"%14.2n", l.valor);
            texto(106, u"%7.3f", l.pValor);
            texto(115, u"%12.2n", l.frete);
            texto(128, u"%7.3f", l.pFrete);
        } else {
            // The figures go out before the name. With the city the name takes 17 + 3 + 9 = 29
            // characters while this mask starts at column 28, so in the reverse order the count's
            // blanks could cover the end of the city.
            job.printNumber(linha, 28, QStringLiteral("#######"), l.despacho);
            job.printNumber(linha, 37, QStringLiteral("##0.00"), l.pDespacho);
            job.printNumber(linha, 47, QStringLiteral("#######"), l.volumes);
            job.printNumber(linha, 58, QStringLiteral("##0.00"), l.pVolumes);
            job.printNumber(linha, 68, QStringLiteral("#######0.000"), l.peso);
            job.printNumber(linha, 81, QStringLiteral("##0.00"), l.pPeso);
            job.printNumber(linha, 92, QStringLiteral("#####,##0.00"), l.valor);
            job.printNumber(linha, 106, QStringLiteral("##0.00"), l.pValor);
            job.printNumber(linha, 114, QStringLiteral("#####,##0.00"), l.frete);
            job.printNumber(linha, 129, QStringLiteral("##0.00"), l.pFrete);
            // the name with its city runs to column 29: laid over the count's leading blanks
            job.print(linha, 1, zemba ? l.razaoSocial.leftJustified(17, u' ', true) + QStringLiteral(" - ") + l.cidadeRemetente.left(9)
                                      : l.razaoSocial.left(25));
        }
        ++linha;
        if (passo)
            passo();
    }
    if (linha + 1 > job.settings().lines)
        cabecalho();
    job.print(linha, 1, regua);
    ++linha;
    job.print(linha, 1, QStringLiteral("TOTAL"));
    job.printNumber(linha, 28, QStringLiteral("#######"), total.despacho);
    job.printNumber(linha, 47, QStringLiteral("#######"), total.volumes);
    job.printNumber(linha, 68, QStringLiteral("#######0.000"), total.peso);
    // The wider mask starts one column earlier so that both end at column 103: 91 + 13 - 1 and 92
    // + 12 - 1.
    job.printNumber(linha, porDestino ? 91 : 92, porDestino ? QStringLiteral("##,###,##0.00") : QStringLiteral("#####,##0.00"), total.valor);
    job.printNumber(linha, 114, QStringLiteral("#####,##0.00"), total.frete);
}

// --- the screens ----------------------------------------------------------------------------------

TelaDaOrigem::TelaDaOrigem(ModeloDaOrigem modelo, const QString &form, const QString &legenda, remote::ConnectionBroker *licenca,
                           QWidget *parent)
    : shell::TelaDeRelatorio(form, legenda, parent, {QStringLiteral("Ajuda")}),
      m_modelo(modelo),
      m_broker(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Rel"))
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    DateEdit_Inicial = novaData("DateEdit_Inicial");
    DateEdit_Final = novaData("DateEdit_Final");
    Edit_Serie = new QLineEdit(QStringLiteral("TODAS"), this);
    Edit_Serie->setObjectName(QStringLiteral("Edit_Serie"));
    Edit_Serie->setMaxLength(12);
    Edit_Serie->setToolTip(QStringLiteral("Informe a Série do Conhecimento ou deixe em branco para listar todas as séries"));
    // textEdited fires for the user's typing and not for setText, so changing the text in this
    // handler does not call it again.
    connect(Edit_Serie, &QLineEdit::textEdited, this, [this](const QString &t) {
        // setText moves the cursor to the end; without putting it back, typing in the middle of
        // the series would jump there after each key.
        const int pos = Edit_Serie->cursorPosition();
        Edit_Serie->setText(t.toUpper());
        Edit_Serie->setCursorPosition(pos);
    });
    connect(Edit_Serie, &QLineEdit::editingFinished, this, [this] {
        if (Edit_Serie->text().trimmed().isEmpty())
            Edit_Serie->setText(TodasDaOrigem);
    });
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // The text of the chosen item is what the line builders receive as `ordem`, so these words
    // must match the ones compared there.
    for (const char *o : server::OrdensDaFilial)
        ComboBox_Ordem->addItem(QString::fromUtf8(o));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    criterios()->addRow(QStringLiteral("Expedido na Filial"), ComboBox_Filial);
    // In the second model the pointer stays null, and the loop below, Imprimir and the page header
    // all depend on that.
    if (m_modelo != ModeloDaOrigem::OrigemEDestino) {
        ComboBox_FilialDestino = new QComboBox(this);
        ComboBox_FilialDestino->setObjectName(QStringLiteral("ComboBox_FilialDestino"));
        criterios()->addRow(QStringLiteral("Filial Destino"), ComboBox_FilialDestino);
    }
    criterios()->addRow(QString::fromUtf8("Período"), linhaDoPeriodo(this, DateEdit_Inicial, DateEdit_Final, QString::fromUtf8("até")));
    criterios()->addRow(QString::fromUtf8("Série"), Edit_Serie);
    criterios()->addRow(QStringLiteral("Ordenar por"), ComboBox_Ordem);
    raiz()->addWidget(ProgressBar);

    const shell::TConfig &c = shell::Config();
    const QString propria = c.Filial.trimmed();
    const QString login = c.Login.trimmed();
    const bool masterOuAdministrador = login == QLatin1String("MASTER") || login == QLatin1String("ADMINISTRADOR");
    try {
        const data::DataPacket filiais = leRelatorioAuxiliar(m_broker, QStringLiteral("Filiais"));
        for (const data::Row &r : filiais.rows) {
            const QString filial = textoDaLinha(filiais, r, "Filial").trimmed();
            // The item reads code, blank, abbreviation, as in "01 ABC". Imprimir sends the first
            // two characters as the branch, so the code has to fill exactly two.
            const QString item = filial + u' ' + textoDaLinha(filiais, r, "Sigla").trimmed();
            ComboBox_Filial->addItem(item);
            if (!ComboBox_FilialDestino)
                continue;
            // the first report lists the own branch as a destination to the privileged only ("3" or
            // above as text); the third lists only the own branch to whoever is not privileged
            const bool lista = m_modelo == ModeloDaOrigem::PorDestino
                                   ? filial != propria || masterOuAdministrador || c.Nivel.trimmed() >= QLatin1String("3")
                                   : shell::usuarioPrivilegiado(c.Login, c.Nivel) || filial == propria;
            if (lista)
                ComboBox_FilialDestino->addItem(item);
        }
        // Added after the branches, so the list opens on the first of them and not on "TODAS".
        if (ComboBox_FilialDestino)
            ComboBox_FilialDestino->addItem(TodasDaOrigem);
    } catch (const data::RemoteError &e) {
        // The error ends here as a message and the constructor completes, so the screen still
        // opens.
        ui::showMessage(e.message());
    }
}

// Defaulted here because the header just forward-declares FonteDoRelatorio, and unique_ptr needs
// the complete type to delete it.
TelaDaOrigem::~TelaDaOrigem() = default;

// Runs the whole report from the criteria on screen. It stops early with a message on a remote
// error or an empty result, and silently when the job's setup is refused. The order is not among
// the options, since sorting is done on the rows received.
void TelaDaOrigem::Imprimir()
{
    const QString serie = Edit_Serie->text().trimmed();
    QVariantMap opcoes{{QStringLiteral("Origem"), ComboBox_Filial->currentText().left(2)},
                       {QStringLiteral("Inicio"), DateEdit_Inicial->date()},
                       {QStringLiteral("Fim"), DateEdit_Final->date()}};
    // Destination and series are sent just when they narrow the search; an absent key means all of
    // them.
    if (ComboBox_FilialDestino && ComboBox_FilialDestino->currentText() != TodasDaOrigem)
        opcoes.insert(QStringLiteral("Destino"), ComboBox_FilialDestino->currentText().left(2));
    if (!serie.isEmpty() && serie != TodasDaOrigem)
        opcoes.insert(QStringLiteral("Serie"), serie);
    if (m_modelo == ModeloDaOrigem::PorDestino)
        opcoes.insert(QStringLiteral("SemConsignatarioAnonimo"), instalacao::movimentoSemConsignatarioAnonimo(shell::Config()));
    const QString relatorio = m_modelo == ModeloDaOrigem::PorDestino       ? QStringLiteral("OrigemDestino")
                              : m_modelo == ModeloDaOrigem::OrigemEDestino ? QStringLiteral("OrigemDestino02")
                                                                           : QStringLiteral("OrigemDestinoZemba");
    try {
        const data::DataPacket rows = m_fonte->abre(relatorio, opcoes, QStringLiteral("Aguarde! Pesquisando Conhecimento")).data();
        TotalDaOrigem total;
        QList<LinhaDaOrigem> linhas;
        if (m_modelo == ModeloDaOrigem::PorDestino) {
            // The totals are kept between prints and read again when the source's preparation
            // count has changed, so this must follow abre. The new count is stored after the read,
            // so a read that throws is tried again next time.
            if (m_preparacoesDosTotais != m_fonte->preparacoes()) {
                m_totais = leRelatorioAuxiliar(m_broker, QStringLiteral("TotaisOrigemDestino"), opcoes);
                m_preparacoesDosTotais = m_fonte->preparacoes();
            }
            linhas = linhasPorDestino(rows, m_totais, ComboBox_Ordem->currentText(), &total);
        } else {
            linhas = linhasPorPagador(rows, ComboBox_Ordem->currentText(), &total);
        }
        // Tested before the job exists, so an empty period opens no print job.
        if (linhas.isEmpty()) {
            semResultado(m_modelo == ModeloDaOrigem::PorDestino ? QStringLiteral("Não há movimento") : QStringLiteral("Movimento não Encontrado"));
            return;
        }
        print::TextJob job(folhaDaOrigem(m_modelo));
        job.open();
        if (!job.setup()) {
            job.abandon();
            return;
        }
        CabecalhoDaOrigem cab{ComboBox_Filial->currentText(), ComboBox_FilialDestino ? ComboBox_FilialDestino->currentText() : QString(),
                              DateEdit_Inicial->date(), DateEdit_Final->date()};
        // the first report reads the server's clock once, the others on every page
        const QString umaVez = text::dateTimeToStr(dataHoraDoServidor(m_broker)).left(20);
        const auto dataHora = [&]() -> QString {
            return m_modelo == ModeloDaOrigem::PorDestino ? umaVez : text::dateTimeToStr(dataHoraDoServidor(m_broker));
        };
        const auto passo = shell::passosDoProgresso(ProgressBar, int(linhas.size()));
        // The sender's city needs both the third model and the installation's setting; otherwise
        // the payer's name is printed alone.
        imprimeOrigemDestino(job, m_modelo, linhas, total, cab,
                             m_modelo == ModeloDaOrigem::Zemba && instalacao::origemComCidadeDoRemetente(shell::Config()), dataHora, passo);
        job.close();
        ProgressBar->setValue(0);
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

// The one model whose sums and totals come ready from the server.
TForm_RelatorioMovimentoOrigemDestino::TForm_RelatorioMovimentoOrigemDestino(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDaOrigem(ModeloDaOrigem::PorDestino, QLatin1String(server::TelaOrigemDestino),
                   QString::fromUtf8("Relatório de Movimento da Filial Origem/Destino"), licenca, parent)
{
}

// Has no destination criterion; its lines are summed here by payer.
TForm_RelatorioMovimentoOrigemDestino02::TForm_RelatorioMovimentoOrigemDestino02(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDaOrigem(ModeloDaOrigem::OrigemEDestino, QLatin1String(server::TelaOrigemDestino02),
                   QString::fromUtf8("Relatório de Movimento da Filial Origem mais movimento da Filial Destino"), licenca, parent)
{
}

// Carries the same caption as the first form, but sums by payer and offers the destination list.
TForm_RelatorioMovimentoOrigemDestinoZemba::TForm_RelatorioMovimentoOrigemDestinoZemba(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDaOrigem(ModeloDaOrigem::Zemba, QLatin1String(server::TelaOrigemDestinoZemba),
                   QString::fromUtf8("Relatório de Movimento da Filial Origem/Destino"), licenca, parent)
{
}

} // namespace cv::reports
