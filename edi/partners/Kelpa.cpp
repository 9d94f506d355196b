/*
 * Reads the fixed-width lines of a Kelpa order and invoice file into typed rows. campo cuts a
 * field by its 1-based position, the small converters in the unnamed namespace turn its text into
 * a number or a date, and leRegistroKelpa puts these together into one RegistroKelpa. The
 * single-field readers (sender, series, order, record type) can be called alone on a stored line,
 * and leRegistroKelpa uses them too, so both give the same value. No state is kept and nothing
 * throws on bad text: a field that does not convert becomes an empty optional or stays as text.
 */
#include "edi/partners/Kelpa.h"

#include "shell/Formatacao.h"

namespace cv::edi::kelpa {

namespace {

// Digits only, with an optional sign: a blank or spaced field is no number, as the firm's
// files never pad numbers with blanks.
std::optional<qint64> inteiro(const QString &t)
{
    const QString s = t.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// Shifts the implied decimal point left by `casas` places: "00000000123456" with 2 places gives
// 1234.56, and with 0 places the integer stays as it is.
std::optional<double> decimal(const QString &t, int casas)
{
    const std::optional<qint64> v = inteiro(t);
    if (!v)
        return std::nullopt;
    double d = double(*v);
    for (int i = 0; i < casas; ++i)
        d /= 10;
    return d;
}

std::optional<QDate> data(const QString &t)
{
    // The pattern needs two-digit day and month, and a day the calendar lacks, such as
    // "31/02/2024", gives an empty optional.
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

}  // namespace

QString campo(const QString &linha, int inicio, int largura)
{
    // mid counts from 0, hence the minus one; past the end of a short line it returns less text or
    // none, so callers need no length check.
    return linha.mid(inicio - 1, largura);
}

QString formataCnpj(const QString &digitos)
{
    const QString d = digitos.trimmed();
    if (d.size() != 14 || shell::SoNumeros(d) != d)
        return d;
    return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
}

QString serieDaRegra(const QString &serie)
{
    const QString s = serie.trimmed();
    if (s.isEmpty() || s == u"S/U" || s == u"001" || s == u"UNI")
        return QStringLiteral("NF");
    return s;
}

QString numeroDaNota(const QString &c)
{
    const QString t = c.trimmed();
    if (t.isEmpty() || shell::SoNumeros(t) != t)
        return c;
    // At least one digit is kept, so "0001234" becomes "1234" and "0000000" becomes "0", not an
    // empty text.
    QString n = t;
    while (n.size() > 1 && n.startsWith(u'0'))
        n.remove(0, 1);
    return n;
}

bool linhaDeNota(const QString &linha) { return campo(linha, 240, 7) != QLatin1String(NotaDoPedido); }
QString cnpjDoRemetente(const QString &linha) { return formataCnpj(campo(linha, 7, 14)); }
QString serieDaLinha(const QString &linha) { return campo(linha, 247, 3); }
QString pedidoDaLinha(const QString &linha) { return campo(linha, 306, 10).trimmed(); }
QString tipoDaLinha(const QString &linha) { return campo(linha, 346, 2).trimmed(); }

RegistroKelpa leRegistroKelpa(const QString &linha)
{
    const auto t = [&](int inicio, int largura) { return campo(linha, inicio, largura).trimmed(); };
    RegistroKelpa r;
    r.cnpjRemetente = cnpjDoRemetente(linha);
    r.cnpjDestinatario = formataCnpj(campo(linha, 27, 14));
    r.inscricao = t(44, 11);
    r.razaoSocial = t(56, 40);
    // The field is 68 positions wide but the row holds 60, so the cut comes after the trim and
    // leading blanks do not use up the room.
    r.endereco = t(96, 68).left(60);
    r.bairro = t(164, 15);
    r.cidade = t(179, 30);
    r.uf = t(209, 2);
    r.cep = t(212, 8);
    r.telefone = t(220, 15);
    r.setor = t(235, 5);
    r.notaFiscal = numeroDaNota(campo(linha, 240, 7)).trimmed();
    r.serie = serieDaRegra(serieDaLinha(linha));
    // The last argument is the number of implied decimals: 2 for money, 0 for volumes, 3 for
    // weight, so a weight field ending in "012500" reads as 12.5.
    r.valorDaNota = decimal(campo(linha, 250, 14), 2);
    r.volumes = decimal(campo(linha, 264, 7), 0);
    r.peso = decimal(campo(linha, 271, 15), 3);
    r.responsavelPeloFrete = t(292, 14);
    r.pedido = pedidoDaLinha(linha);
    r.emissaoNotaFiscal = data(campo(linha, 316, 10));
    r.emissaoPedido = data(campo(linha, 326, 10));
    r.transportadora = t(336, 10);
    r.tipoDeRegistro = tipoDaLinha(linha);
    return r;
}

}  // namespace cv::edi::kelpa
