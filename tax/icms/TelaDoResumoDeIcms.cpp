/*
 * Runs two ICMS report screens over the Licenca broker. In the summary screen, Imprimir asks
 * Paginas for finished documents; Paginas reads the branch and the lines, then calls
 * layoutDoResumo with a callback that queries each day's numbers during layout. The reduced report
 * reads all its lines first and only then opens a text job, which it closes on success and
 * abandons after a refused setup or a printing error. Both screens take the branch code from the
 * first two characters of the combo text.
 */
#include "tax/icms/TelaDoResumoDeIcms.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"
#include "tax/dae/ConsultasDoDae.h"
#include "tax/icms/IcmsReduzido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace cv::tax::icms {

using data::Param;

namespace {

QString ts(const char *t) { return QString::fromUtf8(t); }

// Catches nothing, so a failed read reaches the caller as an exception. An empty sql is meant for
// the provider whose query an earlier server call has set.
data::DataPacket leResumo(remote::ConnectionBroker *b, const QString &provider, const QString &sql, const data::Params &params)
{
    data::OpenRequest r;
    r.provider = provider;
    r.commandText = sql;
    r.params = params;
    return b->open(r).packet;
}

}  // namespace

TForm_ResumoDeIcms::TForm_ResumoDeIcms(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(ts("Form_ResumoDeIcms"), ts("Relatório de Resumo Diário de ICMS"), parent, {ts("Ajuda")}),
      m_licenca(shell::brokerDaTela(licenca, ts("Licenca")))
{
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(ts("ComboBox_Filial"));
    // Each entry must begin with the branch code, because linhas and Paginas cut it back out with
    // left(2).
    for (const data::Row &row : leResumo(m_licenca, QLatin1String(ProviderResumoDeIcms), QLatin1String(dae::FiliaisDoDae),
                                         {Param{ts("Filial"), ts("FR")}})
                                    .rows)
        ComboBox_Filial->addItem(row.value(0).toString().trimmed() + u'-' + row.value(1).toString().trimmed());
    criterios()->addRow(ts("Filial"), ComboBox_Filial);
    painel = new shell::PainelDePesquisa(this);
    criterios()->addRow(ts("Período"), painel->criaPeriodo("Panel_Periodo", "DateTimePicker_Inicial", "DateTimePicker_Final", ts("até")));
    const auto marca = [&](const char *nome, const char *texto) {
        auto *c = new QCheckBox(ts(texto), this);
        c->setObjectName(QLatin1String(nome));
        criterios()->addRow(QString(), c);
        return c;
    };
    CheckBox_NoVideo = marca("CheckBox_NoVideo", "No Video");
    CheckBox_Diario = marca("CheckBox_Diario", "Resumo Diário de ICMS");
    CheckBox_Sintetico = marca("CheckBox_Sintetico", "Resumo de ICMS (Sintético)");
    CheckBox_PorUf = marca("CheckBox_PorUf", "Resumo de ICMS (UF de Destino)");
    auto *linha = new QWidget(this);
    auto *h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    CheckBox_UsarPercentual = new QCheckBox(ts("Usar Percentual"), linha);
    CheckBox_UsarPercentual->setObjectName(ts("CheckBox_UsarPercentual"));
    Label_Percentual = new QLabel(ts("Percentual"), linha);
    Edit_Percentual = new QDoubleSpinBox(linha);
    Edit_Percentual->setObjectName(ts("Edit_Percentual"));
    // Whole percentages only; Paginas reads a 0 as 100.
    Edit_Percentual->setDecimals(0);
    Edit_Percentual->setRange(0, 100);
    Edit_Percentual->setValue(100);
    h->addWidget(CheckBox_UsarPercentual);
    h->addWidget(Label_Percentual);
    h->addWidget(Edit_Percentual);
    h->addStretch();
    criterios()->addRow(QString(), linha);
    // the server answers the typed percentage to MASTER alone; the others never see the box
    const bool master = shell::Config().Login.trimmed() == QLatin1String("MASTER");
    linha->setVisible(master);
    // Paginas looks at the tick and not at whether the row is visible, so hiding it alone would
    // not rule the typed percentage out.
    if (!master)
        CheckBox_UsarPercentual->setChecked(false);
}

// Reads one layout's lines for the chosen branch and period. percentual counts only when digitado
// is true; otherwise each bill's own share is used.
QList<LinhaDoResumo> TForm_ResumoDeIcms::linhas(TipoDoResumo tipo, bool digitado, double percentual)
{
    const QString filial = ComboBox_Filial->currentText().left(2);
    data::Params p{Param{ts("FilialLancamento"), filial}, Param{ts("SituacaoDaImpressaoDoCtrc"), ts("DOCUMENTO IMPRESSO")},
                   Param{ts("SerieDoConhecimento"), ts("UNI")}};
    p << shell::parametrosDoPeriodo(painel->inicio->date(), painel->fim->date(), ts("Inicio"), ts("Fim"));
    data::DataPacket pacote;
    shell::ProcessaNoEscopo espera(ts("Aguarde! Gerando o Relatório"));
    if (digitado) {
        // This call must come first: it sets the session's query for this layout, branch, period
        // and percentage, which is why the read after it sends neither statement nor parameters.
        // Without it the read would not answer for this layout.
        m_licenca->appServer().call(QLatin1String(MetodoResumoComPercentual),
                                    {int(tipo), filial, shell::inicioDoDia(painel->inicio->date()), shell::fimDoDia(painel->fim->date()), percentual});
        pacote = leResumo(m_licenca, QLatin1String(ProviderResumoComPercentual), QString(), {});
    } else {
        pacote = leResumo(m_licenca, QLatin1String(ProviderResumoDeIcms), consultaDoResumo(tipo, false), p);
    }
    // Only the daily query returns DataDeEmissao and only the state query returns Uf. A missing
    // column gives a negative index, and the lines then get a null date or an empty state.
    const int dia = pacote.indexOf(ts("DataDeEmissao")), valor = pacote.indexOf(ts("ValorContabil")), icms = pacote.indexOf(ts("FreteIcms")),
              cfop = pacote.indexOf(ts("Cfop")), aliquota = pacote.indexOf(ts("FreteAliquotaIcms")), uf = pacote.indexOf(ts("Uf"));
    QList<LinhaDoResumo> r;
    for (const data::Row &row : pacote.rows)
        r << LinhaDoResumo{dia >= 0 ? row.value(dia).toDateTime().date() : QDate(), row.value(valor).toDouble(), row.value(icms).toDouble(),
                           row.value(cfop).toString().trimmed(), row.value(aliquota).toDouble(), uf >= 0 ? row.value(uf).toString().trimmed() : QString()};
    // The stamps were cut to their date above, so rows of 08:15 and 14:30 now share a day and can
    // be merged; the other layouts are not grouped by time.
    return tipo == TipoDoResumo::Diario ? juntaPorDia(r) : r;
}

// Builds the documents without printing them. The list is empty when no summary is ticked or when
// the daily lines were read and none came.
QList<print::PageDocument> TForm_ResumoDeIcms::Paginas()
{
    // The loops below turn the position straight into TipoDoResumo, so the order must stay daily,
    // synthetic, state.
    const bool marcados[] = {CheckBox_Diario->isChecked(), CheckBox_Sintetico->isChecked(), CheckBox_PorUf->isChecked()};
    if (!marcados[0] && !marcados[1] && !marcados[2])
        return {};
    // A 0 becomes 100, the full value, while 35 stays 35.
    const double percentual = Edit_Percentual->value() == 0 ? 100 : Edit_Percentual->value();
    const bool digitado = CheckBox_UsarPercentual->isChecked();
    const QString filial = ComboBox_Filial->currentText().left(2);
    const data::DataPacket f = leResumo(m_licenca, QLatin1String(ProviderResumoDeIcms), QLatin1String(FilialDoResumo), {Param{ts("Filial"), filial}});
    CabecalhoDoResumo h;
    if (!f.rows.isEmpty()) {
        const data::Row &row = f.rows.first();
        // Filled by position from the select list of FilialDoResumo: columns 0 to 7 are Cnpj to
        // Uf, and 8 is OptanteSimplesNacional, where only SIM selects that regime. A column
        // inserted in that query would shift the heading.
        h = {filial, row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), row.value(3).toString(), row.value(4).toString(),
             row.value(5).toString(), row.value(6).toString(), row.value(7).toString(), row.value(8).toString().trimmed() == QLatin1String("SIM")};
    }
    // Set outside the test too, so that a branch without a row still prints its code; its regime
    // then stays normal.
    h.filial = filial;
    h.inicio = painel->inicio->date();
    h.fim = painel->fim->date();
    h.impressoEm = QDateTime::currentDateTime();
    QList<LinhaDoResumo> dados[3];
    // A typed percentage reads all three layouts, ticked or not, so the daily lines are there for
    // the test that follows.
    for (int i = 0; i < 3; ++i)
        if (marcados[i] || digitado)
            dados[i] = linhas(TipoDoResumo(i), digitado, percentual);
    if ((marcados[0] || digitado) && dados[0].isEmpty()) {
        semResultado(ts("Nao ha registro para o Filial/periodo informado!"));
        return {};
    }
    // layoutDoResumo calls this for each day's header while Paginas is still running, so the
    // references it captures are alive. Each call costs two queries, with the date widened to the
    // day's bounds because DataDeEmissao carries a time.
    const auto numeros = [&](const QDate &d) {
        const data::Params p{Param{ts("FilialLancamento"), filial}, Param{ts("SituacaoDaImpressaoDoCtrc"), ts("DOCUMENTO IMPRESSO")},
                             Param{ts("SerieDoConhecimento"), ts("UNI")}, Param{ts("Inicio"), shell::inicioDoDia(d), data::FieldType::DateTime},
                             Param{ts("Fim"), shell::fimDoDia(d), data::FieldType::DateTime}};
        NumerosDoResumo n;
        const data::DataPacket faixa = leResumo(m_licenca, QLatin1String(ProviderResumoDeIcms), QLatin1String(NumerosDoDia), p);
        if (!faixa.rows.isEmpty()) {
            n.inicial = faixa.rows.first().value(0).toString().trimmed();
            n.final = faixa.rows.first().value(1).toString().trimmed();
        }
        // A copy with only the situation changed: the printed bills give the range, the cancelled
        // ones the list. Cancelled numbers 120 and 125 become "120-125-", and a day with none
        // gives an empty text.
        data::Params c = p;
        data::setParamValue(c, QLatin1StringView("SituacaoDaImpressaoDoCtrc"), ts("CANCELADO"));
        for (const data::Row &row : leResumo(m_licenca, QLatin1String(ProviderResumoDeIcms), QLatin1String(CanceladosDoDia), c).rows)
            n.cancelados += row.value(0).toString().trimmed() + u'-';
        return n;
    };
    QList<print::PageDocument> r;
    for (int i = 0; i < 3; ++i)
        if (marcados[i])
            r << layoutDoResumo(TipoDoResumo(i), dados[i], h, numeros);
    return r;
}

// Every document is built before the first one goes out, so an error while reading the last
// summary leaves nothing half printed.
void TForm_ResumoDeIcms::Imprimir()
{
    QList<print::PageDocument> documentos;
    try {
        documentos = Paginas();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    for (const print::PageDocument &d : documentos) {
        if (CheckBox_NoVideo->isChecked())
            print::previewPages(d, true);
        else
            print::printPages(d);
    }
}

TForm_ICMSReduzidoKDW::TForm_ICMSReduzidoKDW(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(ts("Form_ICMSReduzidoKDW"), ts("Relatorio De ICMS (Reduzido)"), parent, {ts("Ajuda")}),
      m_licenca(shell::brokerDaTela(licenca, ts("Licenca")))
{
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(ts("ComboBox_Filial"));
    // A failed read is shown and leaves the list empty, so the screen still opens.
    try {
        for (const data::Row &row : leResumo(m_licenca, QLatin1String(ProviderIcmsReduzido), QLatin1String(dae::FiliaisDoDae),
                                             {Param{ts("Filial"), ts("FR")}})
                                        .rows)
            ComboBox_Filial->addItem(row.value(0).toString().trimmed() + u'-' + row.value(1).toString().trimmed());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    criterios()->addRow(ts("Filial"), ComboBox_Filial);
    painel = new shell::PainelDePesquisa(this);
    criterios()->addRow(ts("Período"), painel->criaPeriodo("Panel_Periodo", "DateTimePicker_Inicial", "DateTimePicker_Final", ts("até")));
    const auto percentual = [](QWidget *pai, const char *nome, double padrao) {
        auto *e = new QDoubleSpinBox(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDecimals(0);
        e->setRange(0, 100);
        e->setValue(padrao);
        return e;
    };
    CurrencyEdit_PercentuaVantorel = percentual(this, "CurrencyEdit_PercentuaVantorel", 20);
    criterios()->addRow(ts("%"), CurrencyEdit_PercentuaVantorel);
    Panel_Simples = new QWidget(this);
    Panel_Simples->setObjectName(ts("Panel_Simples"));
    auto *h = new QHBoxLayout(Panel_Simples);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(ts("Unidade Optante pelo Simples Nacional"), Panel_Simples));
    h->addWidget(new QLabel(ts("%"), Panel_Simples));
    CurrencyEdit_AliquotaSimples = percentual(Panel_Simples, "CurrencyEdit_AliquotaSimples", 10);
    h->addWidget(CurrencyEdit_AliquotaSimples);
    h->addStretch();
    criterios()->addRow(QString(), Panel_Simples);
    // Connected only now because adding the first entry already changes the current index, and
    // FilialChange needs Panel_Simples, which did not exist yet. The direct call that follows sets
    // the panel for that first branch.
    connect(ComboBox_Filial, &QComboBox::currentIndexChanged, this, [this] { FilialChange(); });
    FilialChange();
}

// The regime is the chosen branch's, read again at each change.
void TForm_ICMSReduzidoKDW::FilialChange()
{
    // Cleared first, so a failed read or a branch without a row counts as the normal regime
    // instead of keeping the previous branch's answer.
    m_simples = false;
    try {
        const data::DataPacket p = leResumo(m_licenca, QLatin1String(ProviderIcmsReduzido), QLatin1String(RegimeDaFilial),
                                            {Param{ts("Filial"), ComboBox_Filial->currentText().left(2)}});
        m_simples = !p.rows.isEmpty() && p.rows.first().value(0).toString().trimmed() == QLatin1String("SIM");
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    Panel_Simples->setVisible(m_simples);
}

// Nothing closes the waiting message by scope here: every return after MostraProcessa has to call
// FechaProcessa itself, and so must any exit added later.
void TForm_ICMSReduzidoKDW::Imprimir()
{
    const QString filial = ComboBox_Filial->currentText().left(2);
    // Takes the regime FilialChange last read; the Simples rate is passed along even while its
    // panel is hidden.
    RegraDoReduzido regra{m_simples, CurrencyEdit_AliquotaSimples->value(), CurrencyEdit_PercentuaVantorel->value()};
    QList<ConhecimentoReduzido> linhas;
    shell::MostraProcessa(ts("Aguarde a Impressão Relatório na Tela"));
    try {
        data::Params p{Param{ts("FilialLancamento"), filial}};
        p << shell::parametrosDoPeriodo(painel->inicio->date(), painel->fim->date(), ts("Inicio"), ts("Fim"));
        p << Param{ts("CTEAlterado"), ts("SIM")} << Param{ts("CodigoDoErroCte"), ts("100")}
          << Param{ts("Percentual"), 100.0, data::FieldType::Float};
        const data::DataPacket pacote = leResumo(m_licenca, QLatin1String(ProviderIcmsReduzido), QLatin1String(ConhecimentosReduzidos), p);
        const auto coluna = [&pacote](const char *nome) { return pacote.indexOf(QLatin1String(nome)); };
        const int numero = coluna("Conhecimento"), pagador = coluna("RazaoSocial"), emissao = coluna("DataDeEmissao"), frete = coluna("FreteTotal"),
                  icms = coluna("FreteIcms"), aliquota = coluna("FreteAliquotaIcms"), percentual = coluna("Percentual");
        // The names in ComponentesDoFrete are resolved to column indexes once; each row then adds
        // those columns into one sum, so 80, 15 and 5 give 100.
        QList<int> componentes;
        for (const char *c : ComponentesDoFrete)
            componentes << coluna(c);
        for (const data::Row &row : pacote.rows) {
            ConhecimentoReduzido c;
            c.conhecimento = row.value(numero).toString();
            c.pagador = row.value(pagador).toString();
            c.emissao = row.value(emissao).toDateTime().date();
            c.frete = row.value(frete).toDouble();
            c.icms = row.value(icms).toDouble();
            c.aliquota = row.value(aliquota).toDouble();
            c.percentual = row.value(percentual).toDouble();
            for (int k : componentes)
                c.componentes += row.value(k).toDouble();
            linhas << c;
        }
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (linhas.isEmpty()) {
        shell::FechaProcessa();
        ui::showMessage(ts("Nao ha registro para o periodo informado!"));
        return;
    }
    // Opened only once there are lines to print. A refused setup abandons the job without a
    // message.
    print::TextJob job(configuracaoDoReduzido());
    job.open();
    if (!job.setup()) {
        job.abandon();
        shell::FechaProcessa();
        return;
    }
    const shell::TConfig &s = shell::Config();
    // Also filled by position. The letterhead comes from the shell's configuration, while the
    // chosen branch goes in as the whole combo text, code and name.
    const CabecalhoDoReduzido h{s.RazaoSocial, s.TipoDeEndereco, s.Endereco, s.Numero, s.Bairro, s.Cidade, s.Uf, s.Cep, s.CnpjFilial, s.Inscricao,
                                ComboBox_Filial->currentText(), painel->inicio->date(), painel->fim->date()};
    try {
        // The clock is passed as a function that asks the server when called, so the time is the
        // server's, not the workstation's. That call can fail in the middle of printing, and the
        // catch then abandons the job.
        imprimeIcmsReduzido(job, h, regra, linhas, [this] {
            return text::dateTimeToStr(m_licenca->appServer().call(ts("DataHoraDoServidor")).toDateTime());
        });
    } catch (const std::exception &e) {
        job.abandon();
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Comes before close, so the waiting message is no longer up while the job finishes.
    shell::FechaProcessa();
    job.close();
}

// Ties each class name to a factory; a screen is built, and its branch list read, only when the
// factory runs, as a new object each time.
void registraResumoDeIcms()
{
    ui::registerScreen(QStringLiteral("TForm_ICMSReduzidoKDW"), [] { return new TForm_ICMSReduzidoKDW; });
    ui::registerScreen(QStringLiteral("TForm_ResumoDeIcms"), [] { return new TForm_ResumoDeIcms; });
}

}  // namespace cv::tax::icms
