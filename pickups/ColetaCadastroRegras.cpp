/*
 * Turns what the user typed, or what the session and server supply, into the values a pickup order
 * stores, searches by or prints with. The functions keep no state and can be called in any order.
 * Where input can be refused, the result is an optional: nullopt means refused, while an empty or
 * zero result inside it is a valid answer. The destination texts live in colunasDoDestino alone,
 * and modoDoDestino finds a mode by comparing against them, so both directions stay in step.
 */
#include "pickups/ColetaCadastroRegras.h"

#include "pickups/Coleta.h"
#include "pickups/Instalacao.h"
#include "platform/text/NumberFormat.h"

namespace cv::pickups::cadastro {

QList<std::pair<QString, QVariant>> valoresDaNovaColeta(const OrigemDaNovaColeta &o)
{
    // Pedido and DataParaColeta get the server's date at midnight; only PedidoDataHora carries the
    // time of day.
    const QDateTime dia(o.dataDoServidor, QTime(0, 0));
    return {
        {QStringLiteral("Empresa"), o.empresa},
        {QStringLiteral("FilialOrigem"), o.filialOrigem},
        {QStringLiteral("Controle"), QString()},
        {QStringLiteral("Pedido"), dia},
        {QStringLiteral("DataParaColeta"), dia},
        {QStringLiteral("PedidoDataHora"), o.dataHoraDoServidor},
        {QStringLiteral("RetirarDas"), QStringLiteral("08:00")},
        {QStringLiteral("Almoco"), QStringLiteral("12:00 AS 13:00")},
        {QStringLiteral("RetirarAte"), QStringLiteral("18:00")},
        {QStringLiteral("CifFob"), QStringLiteral("CIF")},
        {QStringLiteral("ColetaAutomatica"), QStringLiteral("NAO")},
        {QStringLiteral("SituacaoImpressao"), texto(SituacaoImpressao::AguardandoImpressao)},
        {QStringLiteral("CadastroDestinatario"), QString::fromUtf8("DESTINATÁRIO INFORMADO")},
        {QStringLiteral("FilialLancamento"), o.filialLancamento},
        {QStringLiteral("Usuario"), o.usuario},
        {QStringLiteral("SerieDaColeta"), o.serie},
        {QStringLiteral("Coleta"), QString()},
        {QStringLiteral("CobrarTarifaDeColeta"), QStringLiteral("NAO")},
        {QStringLiteral("TarifaDeColeta"), 0.0},
    };
}

std::optional<QString> notaFiscalDaColeta(const QString &digitada)
{
    const QString t = digitada.trimmed();
    // Leaving the box blank is accepted: the optional holds an empty text, which callers must tell
    // apart from nullopt.
    if (t.isEmpty())
        return QString();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Parsing first drops leading zeros and a plus sign, so "0123" becomes 123 and then
    // "00000123". Padding never cuts: "123456789" keeps its nine digits.
    return QString::number(n).rightJustified(8, u'0');
}

std::optional<TarifaDaColeta> tarifaParaGravar(const QString &cobrar, double valor)
{
    if (cobrar != u"SIM")
        return TarifaDaColeta{QStringLiteral("NAO"), 0};
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!(valor > 0))
        return std::nullopt;
    return TarifaDaColeta{QStringLiteral("SIM"), valor};
}

QString codigoDoLayoutDoCadastro(const QString &nomeFantasia, const QString &filial, const QString &codigoDoFormulario)
{
    if (instalacao::coletaComLayoutPorFilial(nomeFantasia))
        return filial.trimmed() == u"02" ? QStringLiteral("1000") : QStringLiteral("0001");
    return codigoDoFormulario;
}

double somaDaCubagem(double soma) { return text::roundHalfEven(soma, 3); }

// The 30 is the length of InicioDaLinhaProtegida; change both together, or no line will ever
// match.
bool linhaProtegida(const QString &observacao) { return observacao.left(30) == QLatin1String(InicioDaLinhaProtegida); }

QString tipoDaBuscaDeParte(BuscaDeParte b, bool destinatario)
{
    switch (b) {
    case BuscaDeParte::Telefone: return QStringLiteral("TELEFONE");
    case BuscaDeParte::Fantasia: return QStringLiteral("FANTASIA");
    case BuscaDeParte::RazaoSocial: return QString::fromUtf8("RAZÃO SOCIAL");
    case BuscaDeParte::Cnpj: break;
    }
    return destinatario ? QString() : QStringLiteral("CNPJ");
}

ColunasDoDestino colunasDoDestino(ModoDoDestino m)
{
    switch (m) {
    case ModoDoDestino::Destinatario:
        return {QString::fromUtf8("DESTINATÁRIO INFORMADO"), {QStringLiteral("Cidade"), QStringLiteral("Uf")}};
    case ModoDoDestino::Cidade: return {QStringLiteral("CIDADE INFORMADA"), {QStringLiteral("CnpjDestinatario")}};
    case ModoDoDestino::NaoInformado: break;
    }
    return {QString::fromUtf8("NÃO INFORMADO"), {QStringLiteral("CnpjDestinatario"), QStringLiteral("Cidade"), QStringLiteral("Uf")}};
}

ModoDoDestino modoDoDestino(const QString &cadastroDestinatario)
{
    const QString t = cadastroDestinatario.trimmed();
    // NaoInformado is not tried, because the fallback below returns it for its own text and for
    // unknown ones alike.
    for (ModoDoDestino m : {ModoDoDestino::Destinatario, ModoDoDestino::Cidade})
        if (t == colunasDoDestino(m).cadastroDestinatario)
            return m;
    return ModoDoDestino::NaoInformado;
}

QString cepDoSetor(const QString &cep)
{
    QString d;
    // For example "01310-100" becomes "01310100"; a text without digits gives an empty result.
    for (QChar ch : cep)
        if (ch.isDigit())
            d += ch;
    return d;
}

} // namespace cv::pickups::cadastro
