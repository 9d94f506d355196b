/*
 * Decides the values and checks of a bill's entry without any window: the defaults of a new bill,
 * its shipping row, the refusals on confirming, the series and document type, the ICMS marks and
 * the invoices for a collection. What differs between installations is asked of the instalacao
 * functions, through a small configuration built from the trade name and, where given, the branch.
 * The results depend on the arguments, except in serieETipo, which also reads a shipper root held
 * for the whole process.
 */
#include "invoices/RegrasDoLancamento.h"

#include "invoices/Instalacao.h"
#include "shell/Config.h"

#include <QSet>

namespace cv::invoices {

namespace {

// Fills just these two fields; the others keep the defaults of TConfig, so an instalacao rule that
// reads another field would not see the session's value. Callers that pass no branch leave Filial
// empty.
shell::TConfig sessaoDoLancamento(const QString &nomeFantasia, const QString &filial = {})
{
    shell::TConfig c;
    c.NomeFantasia = nomeFantasia;
    c.Filial = filial;
    return c;
}

// The environment is read once, on the first call; later changes to the variable are not seen. The
// reference returned lets defineRaizDoEmbarcadorDaSerie replace the value.
QString &raizDoEmbarcador()
{
    static QString v = qEnvironmentVariable("CARROVELOX_RAIZ_EMBARCADOR_SERIE");
    return v;
}

} // namespace

// At 14:05:09 the key is "140509".
QString chaveProvisoria(const QTime &agora) { return agora.toString(QStringLiteral("hhmmss")); }

// The pairs must be applied in list order, because a field may come twice and the later value has
// to win.
QList<std::pair<QString, QVariant>> defaultsDoConhecimento(const DadosDoNovoConhecimento &d)
{
    const shell::TConfig cfg = sessaoDoLancamento(d.nomeFantasia, d.filial);
    // Taken once, so that Controle and Conhecimento start with the same provisional key.
    const QString chave = chaveProvisoria(d.agora);
    QList<std::pair<QString, QVariant>> v{
        {QStringLiteral("FilialLancamento"), d.filial},
        {QStringLiteral("Controle"), chave},
        {QStringLiteral("Servico"), QStringLiteral("01")},
        {QStringLiteral("CodigoDoProduto"), d.produtoPadrao},
        {QStringLiteral("FilialOrigem"), d.filial},
        {QStringLiteral("Empresa"), d.empresa},
        {QStringLiteral("SerieDoConhecimento"), d.seriePadrao},
        {QStringLiteral("Conhecimento"), chave},
        {QStringLiteral("MeioDeTransporte"), QStringLiteral("01")},
        {QStringLiteral("DataDeCadastro"), d.dataDoServidor},
        {QStringLiteral("Usuario"), d.login},
        {QStringLiteral("LocalDeColeta"), d.cidadeDaFilial},
        {QStringLiteral("CalculadoDe"), d.cidadeDaFilial},
        {QStringLiteral("SituacaoDaImpressaoDoCtrc"),
         instalacao::impressoAoLancar(cfg) ? QStringLiteral("DOCUMENTO IMPRESSO") : QStringLiteral("AGUARDANDO IMPRESSAO")},
        {QStringLiteral("SituacaoDoCalculoDoFrete"), QStringLiteral("AGUARDANDO CALCULO")},
        {QStringLiteral("Natureza"), instalacao::naturezaSucata(cfg) ? QStringLiteral("SUCATA") : QStringLiteral("CONF NF")},
        {QStringLiteral("Especie"), QStringLiteral("VOLUMES")},
        {QStringLiteral("RegistroTransferido"), QStringLiteral("SIM")},
        {QStringLiteral("OrigemParaPrazoDeEntrega"), d.cidadeDoPrazoDeEntrega},
        {QStringLiteral("Unidades"), 0},
        {QStringLiteral("TotalDePalete"), 0},
        {QStringLiteral("AIDF"), d.aidfDaFilial.trimmed()},
    };
    // With manual numbering the bill gets its issue date at once, and this second Conhecimento
    // clears the provisional key set above, leaving the number to be typed.
    if (d.numeroManual) {
        v.append({QStringLiteral("DataDeEmissao"), d.dataDoServidor});
        v.append({QStringLiteral("Conhecimento"), QString()});
    }
    v.append({QStringLiteral("FilialDestino"), d.filial});
    v.append({QStringLiteral("Modal"), QStringLiteral("Rodoviário")});
    v.append({QStringLiteral("FreteTotal"), 0.0});
    v.append({QStringLiteral("CTEAlterado"), QStringLiteral("NAO")});
    v.append({QStringLiteral("Percentual"), 100});
    v.append({QStringLiteral("FatorDivisorio"), 1});
    // Otherwise CifFob is left out of the list altogether, not set to another value.
    if (instalacao::fobAoLancar(cfg))
        v.append({QStringLiteral("CifFob"), QStringLiteral("FOB")});
    return v;
}

// The row starts at the branch of entry, with the destination equal to the origin branch.
QList<std::pair<QString, QVariant>> linhaAEmbarcar(const QString &filialLancamento, const QString &controle,
                                                   const QString &filialOrigem)
{
    return {{QStringLiteral("FilialAtual"), filialLancamento},
            {QStringLiteral("FilialLancamento"), filialLancamento},
            {QStringLiteral("Controle"), controle},
            {QStringLiteral("FilialOrigem"), filialOrigem},
            {QStringLiteral("FilialDestino"), filialOrigem},
            {QStringLiteral("Situacao"), QStringLiteral("AGUARDANDO ENTREGA")}};
}

QString mensagemCidadeNaoAtendida(const QString &cidade, const QString &uf)
{
    return QString::fromUtf8(MensagemCidadeNaoAtendida) + cidade.trimmed() + u'-' + uf.trimmed();
}

// Compared as text, which agrees with the numeric order for two-digit codes: "80" and "95" pass,
// "01" and an empty code do not.
bool servicoComplementar(const QString &servico) { return servico.trimmed() >= QLatin1String("80"); }

// Gives the first refusal found, so a missing collection is reported before a missing product. The
// collection is asked only of series "UNI", the product of each series; installations without this
// rule skip both.
RecusaDoConfirmar conferenciaDaColetaEProduto(const DadosDaConferencia &d)
{
    if (!instalacao::coletaEProdutoObrigatorios(sessaoDoLancamento(d.nomeFantasia)))
        return RecusaDoConfirmar::Nenhuma;
    if (d.serie.trimmed() == QLatin1String("UNI") && d.filialDaColetaVinculada.trimmed().isEmpty())
        return RecusaDoConfirmar::SemColeta;
    if (d.codigoDoProduto.trimmed().isEmpty())
        return RecusaDoConfirmar::SemProduto;
    return RecusaDoConfirmar::Nenhuma;
}

RecusaDoConfirmar conferenciaAntesDoNumero(const DadosDaConferencia &d)
{
    const shell::TConfig cfg = sessaoDoLancamento(d.nomeFantasia);
    const QString serie = d.serie.trimmed();
    // All four conditions must hold: where the installation lets a printed bill change, or for
    // another series, the printed status refuses nothing.
    if (!instalacao::impressoPodeMudar(cfg) && d.optanteCte.trimmed() == QLatin1String("SIM") && serie == QLatin1String("UNI")
        && d.situacaoDaImpressao.trimmed() == QLatin1String("DOCUMENTO IMPRESSO"))
        return RecusaDoConfirmar::JaImpresso;
    // The CIF/FOB choice is asked only when a forwarding company is filled in.
    if (instalacao::redespachoPedeCifFob(cfg) && d.redespachoComEmpresa && d.redespachoCifFob.isEmpty())
        return RecusaDoConfirmar::RedespachoCifFob;
    return RecusaDoConfirmar::Nenhuma;
}

QString mensagemDaRecusa(RecusaDoConfirmar r)
{
    switch (r) {
    case RecusaDoConfirmar::SemColeta: return QString::fromUtf8(MensagemSemColeta);
    case RecusaDoConfirmar::SemProduto: return QString::fromUtf8(MensagemSemProduto);
    case RecusaDoConfirmar::JaImpresso: return QString::fromUtf8(MensagemJaImpresso);
    case RecusaDoConfirmar::RedespachoCifFob: return QString::fromUtf8(MensagemRedespachoCifFob);
    case RecusaDoConfirmar::Nenhuma: break;
    }
    // No refusal gives an empty message.
    return {};
}

bool perguntaPelaFilial(const QString &serie, const QString &cnpjDestinatario, const QString &cnpjFilial)
{
    return serie.trimmed() == QLatin1String("UNI") && cnpjDestinatario.trimmed() == cnpjFilial.trimmed();
}

QString perguntaDaFilial(const QString &razaoSocial)
{
    return QStringLiteral("O CNPJ do Remente da mercadoria esta igual ao CNPJ da ") + razaoSocial.trimmed()
           + QStringLiteral("\rDeseja Continuar?");
}

QString raizDoEmbarcadorDaSerie() { return raizDoEmbarcador(); }
void defineRaizDoEmbarcadorDaSerie(const QString &raiz) { raizDoEmbarcador() = raiz; }

// Two separate paths, chosen by the installation. The first keeps or adjusts the given series; the
// second takes it from the list, unless the sender is the configured shipper, whose series depends
// only on whether the cities are the same.
SerieEscolhida serieETipo(const DadosDaSerie &d)
{
    const shell::TConfig cfg = sessaoDoLancamento(d.nomeFantasia);
    // Starts from the values received, so whatever a path does not set goes back unchanged.
    SerieEscolhida r{d.serie, d.tipoDeDocumento, d.situacaoDaImpressao, false};
    if (!instalacao::serieDaListaEEmbarcador(cfg)) {
        // A "MINUTA", or a branch that issues no service invoice, keeps its series and type.
        if (d.serie.trimmed() == QLatin1String("MINUTA") || !d.filialEmiteNotaDeServico)
            return r;
        if (!d.mesmaCidade) {
            // Between cities the type stays as given and only the series changes; scrap
            // installations keep the series too.
            if (!instalacao::naturezaSucata(cfg))
                r.serie = d.numeroManual ? QStringLiteral("NFST") : QStringLiteral("UNI");
        } else {
            r.tipoDeDocumento = QStringLiteral("ISS");
            r.serie = d.notaFiscalFormulario;
        }
        return r;
    }
    const QString raiz = raizDoEmbarcador().trimmed();
    // The first ten characters of a masked CNPJ such as "12.345.678/0001-95" are "12.345.678", so
    // the root has to be written with its dots. Without a root no sender counts as the shipper,
    // not even one whose CNPJ is blank.
    if (raiz.isEmpty() || d.cnpjRemetente.left(10) != raiz) {
        r.tipoDeDocumento = QStringLiteral("ICMS");
        r.serie = d.serieDaLista;
        const QString s = r.serie.trimmed();
        // Series other than these three keep the printing status they came with.
        if (s == QLatin1String("UNI") || s == QLatin1String("MINUTA"))
            r.situacaoDaImpressao = QStringLiteral("AGUARDANDO IMPRESSAO");
        else if (s == QLatin1String("NF"))
            r.situacaoDaImpressao = QStringLiteral("AGUARDANDO AGRUPAR");
    } else {
        r.tipoDeDocumento = d.mesmaCidade ? QStringLiteral("ISS") : QStringLiteral("ICMS");
        r.serie = d.mesmaCidade ? QStringLiteral("NFST") : QStringLiteral("UNI");
        r.situacaoDaImpressao = QStringLiteral("AGUARDANDO IMPRESSAO");
    }
    // Reached only on the list-and-shipper path; the other path returns earlier with false.
    r.emissaoPeloCadastro = r.serie.trimmed() != QLatin1String("UNI");
    return r;
}

// Asks the same question as marcasDoIcms, so a caller can tell beforehand whether
// percentualDoPagador will be used.
bool marcasPeloPagador(const QString &nomeFantasia, const QString &filial)
{
    return instalacao::icmsPeloPagador(sessaoDoLancamento(nomeFantasia, filial));
}

// Starts from "NAO" and 100, takes the percentage from the payer or from the bill, and lets the
// release rule have the last word. Where the installation never reduces, the starting values
// stand.
MarcasDoIcms marcasDoIcms(const DadosDasMarcas &d)
{
    const shell::TConfig cfg = sessaoDoLancamento(d.nomeFantasia, d.filial);
    MarcasDoIcms m{QStringLiteral("NAO"), 100};
    if (instalacao::icmsPeloPagador(cfg)) {
        // The fraction is cut off, not rounded: 80.9 becomes 80. A payer without a percentage
        // counts as 100.
        m.percentual = d.percentualDoPagador ? int(*d.percentualDoPagador) : 100;
        if (m.percentual != 100)
            m.marca = QStringLiteral("SIM");
    } else if (!instalacao::icmsNuncaReduzido(cfg)) {
        // The bill's own mark is kept even at 100 per cent; any other percentage forces it to
        // "SIM".
        m.marca = d.cteAlterado.trimmed();
        m.percentual = int(d.percentual);
        if (m.percentual != 100)
            m.marca = QStringLiteral("SIM");
    }
    // Must come last, since it overrides both sources: a bill at 80 leaves as "SIM" and 80 when
    // released, but as "NAO" and 100 when not released or when the payer does not reduce.
    if (d.icmsLiberado.trimmed() != QLatin1String("SIM") || d.pagadorNaoReduz)
        m = {QStringLiteral("NAO"), 100};
    return m;
}

// The list keeps the order of first appearance; the set serves only to find repeats.
QStringList notasParaAColeta(const QStringList &notasDasLinhas)
{
    QStringList r;
    QSet<QString> vistas;
    for (const QString &n : notasDasLinhas) {
        // Cut before the comparison, so numbers that differ only after the eighth character count
        // as one. "00000123", " 00000123 " and a blank line give the single entry "00000123".
        const QString nota = n.trimmed().left(8);
        if (nota.isEmpty() || vistas.contains(nota))
            continue;
        vistas.insert(nota);
        r.append(nota);
    }
    return r;
}

} // namespace cv::invoices
