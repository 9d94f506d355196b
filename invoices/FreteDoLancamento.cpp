/*
 * Keeps the freight buttons' rules as a table and plain functions. The table gives each button its
 * ordered guard steps, and executaGuardas walks them through a callback from the caller, so the
 * questions and data access behind a step stay outside. The other functions word the lock and
 * restriction messages, recognise the permitted history texts, cut fixed-width keys and compute
 * the cubed weight. No state is kept between calls.
 */
#include "invoices/FreteDoLancamento.h"

#include "platform/text/NumberFormat.h"

namespace cv::invoices {

namespace {

using P = PassoDaGuarda;

struct LinhaDaGuarda {
    BotaoDoFrete botao;
    // The list order is the run order: Calcular confirms before its locks, while InformarFrete
    // confirms only once its locks and restrictions have passed.
    QList<PassoDaGuarda> passos;
};

// "Cotação" runs its own open-quotation question after the lock; that is the button itself.
const LinhaDaGuarda kGuardasDoFrete[] = {
    {BotaoDoFrete::Calcular,
     {P::Confirmar, P::TravaDaCotacao, P::CotacaoEmAberto, P::RestricaoDoRemetente, P::RestricaoDoDestinatario,
      P::RestricaoDoConsignatario, P::TravaDoCte}},
    {BotaoDoFrete::TabelaGeral, {P::Confirmar, P::TaxaDeColeta, P::TravaDaCotacao, P::CotacaoEmAberto, P::TravaDoCte}},
    {BotaoDoFrete::Rotas, {P::TravaDaCotacao, P::CotacaoEmAberto, P::TravaDoCte}},
    {BotaoDoFrete::InformarFrete,
     {P::TravaDaCotacao, P::CotacaoEmAberto, P::RestricaoDoRemetente, P::RestricaoDoDestinatario, P::TravaDoCte, P::Confirmar,
      P::TaxaDeColeta}},
    {BotaoDoFrete::Cotacao, {P::TravaDaCotacao}},
};

const char *primeiraLinhaDaRestricao(ParteRestrita parte)
{
    switch (parte) {
    case ParteRestrita::Remetente: return "Consta Restrição Financeria para o Remetente desta Mercadoria!";
    case ParteRestrita::Destinatario: return "Consta Restrição Financeria para o Destinatario desta Mercadoria!";
    case ParteRestrita::Consignatario: return "Consta Restrição Financeria para o Consignatário desta Mercadoria!";
    }
    return "";
}

} // namespace

QList<PassoDaGuarda> passosDaGuarda(BotaoDoFrete botao)
{
    for (const LinhaDaGuarda &l : kGuardasDoFrete)
        if (l.botao == botao)
            return l.passos;
    // A button without a row gets no steps, and executaGuardas then answers true, so a new button
    // needs its own row to be guarded.
    return {};
}

bool executaGuardas(BotaoDoFrete botao, const std::function<bool(PassoDaGuarda)> &passo)
{
    // If CotacaoEmAberto answers false for Rotas, TravaDoCte is not asked.
    for (PassoDaGuarda p : passosDaGuarda(botao))
        if (!passo(p))
            return false;
    return true;
}

bool historicoDoFrete(const QString &texto)
{
    // Whole texts are compared, case and blanks included. A new history constant must join this
    // list to be accepted.
    for (const char *t : {HistoricoTabelaDoCliente, HistoricoTabelaGeral, HistoricoFreteInformado, HistoricoFreteCotacao,
                          HistoricoRestricaoRemetente, HistoricoRestricaoDestinatario, HistoricoRestricaoConsignatario})
        if (texto == QString::fromUtf8(t))
            return true;
    return false;
}

QString mensagemDaTravaDaCotacao(const QString &filialCotacao, const QString &controleCotacao)
{
    return QString::fromUtf8("Este Frete já foi calculado pela cotação nº ") + filialCotacao + QLatin1Char('-') + controleCotacao
           + QLatin1Char('\n') + QStringLiteral("e não pode ser alterado");
}

QString mensagemDeRestricao(ParteRestrita parte)
{
    return QString::fromUtf8(primeiraLinhaDaRestricao(parte)) + QLatin1Char('\n')
           + QStringLiteral("Gentileza Remeter os dados para o setor Financeiro. No momento ") + QLatin1Char('\n')
           + QString::fromUtf8("não será possível calcular este frete.");
}

QString historicoDeRestricao(ParteRestrita parte)
{
    switch (parte) {
    case ParteRestrita::Remetente: return QString::fromUtf8(HistoricoRestricaoRemetente);
    case ParteRestrita::Destinatario: return QString::fromUtf8(HistoricoRestricaoDestinatario);
    case ParteRestrita::Consignatario: return QString::fromUtf8(HistoricoRestricaoConsignatario);
    }
    return {};
}

bool parteRegistrada(const QString &inscricao)
{
    const QString i = inscricao.trimmed();
    // The trim comes first, so "ISENTO" with outer blanks also counts as unregistered.
    return !i.isEmpty() && i != QLatin1String("ISENTO");
}

ChaveDaRota cortaChaveDaRota(const QString &chave)
{
    // mid() counts from 0, so mid(20, 3) takes characters 21 to 23. A 28-character key leaves
    // chaveDoDesconto empty, and a shorter one yields short or empty parts without an error.
    return {chave.mid(0, 20), chave.mid(20, 3), chave.mid(23, 5), chave.mid(28, 28)};
}

ChaveDaTarifa cortaChaveDaTarifa(const QString &chave)
{
    return {chave.mid(0, 20), chave.mid(20, 3), chave.mid(23, 5), chave.mid(28, 5)};
}

double pesoCubadoDaCubagem(double metragemCubica, int fatorDeCubagem)
{
    // With 0.1875 cubic metres and a factor of 3 the product 0.5625 becomes 0.562, the tie going
    // to the even digit.
    return text::roundHalfEven(metragemCubica * fatorDeCubagem, 3);
}

} // namespace cv::invoices
