#pragma once
// Installation-specific behaviour of the bill of lading printouts: each rule compares the
// installation's name (and a branch) on its own. The dispatcher's rules compare both trimmed,
// exactly and case-sensitively; layouts add theirs here.

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace cv::billoflading::printouts::instalacao {

namespace detalhe {
inline bool chamaSeImp(const QString &nomeFantasia, std::initializer_list<const char *> nomes)
{
    const QString nome = nomeFantasia.trimmed();
    for (const char *n : nomes)
        if (nome == QLatin1String(n))
            return true;
    return false;
}
} // namespace detalhe

// The weight brackets its layouts read are opened with the first print of its branch "01".
inline bool abreFaixasDePeso(const QString &nomeFantasia, const QString &filial)
{
    return detalhe::chamaSeImp(nomeFantasia, {"CABRUNEL"}) && filial.trimmed() == QLatin1String("01");
}

// The minuta page report of code 0063 previews instead of printing straight away.
inline bool visualizaMinuta0063(const QString &nomeFantasia) { return detalhe::chamaSeImp(nomeFantasia, {"FRONDILEX", "ZNQ"}); }

// Layout 0027 prints the firm's new address over the observations: the first six characters of
// the name, untrimmed, and the branch, exactly.
inline bool enderecoNovoNoConhecimento0027(const QString &nomeFantasia, const QString &filial)
{
    return nomeFantasia.left(6) == QLatin1String("BRAXOL") && filial == QLatin1String("15");
}
// That address is the customer's own, so it is a setting of the installation (empty until set):
// two lines of at most 44 and 40 characters.
struct EnderecoDaInstalacao {
    QString linha1;
    QString linha2;
};
inline EnderecoDaInstalacao &enderecoNovoDoConhecimento0027()
{
    static EnderecoDaInstalacao e;
    return e;
}
// Layouts 0004 and 0059: the branch header at 17 cpi, for branches "02" and "05" of LONVERDE
// (name and branch compared exactly, untrimmed).
inline bool cabecalhoDaFilial0004(const QString &nomeFantasia, const QString &filial)
{
    return nomeFantasia == QLatin1String("LONVERDE") && (filial == QLatin1String("02") || filial == QLatin1String("05"));
}
// Layouts 0004, 0058 and 0059: LONVERDE prints the rate and the ICMS amount by the amount mask
// and a commission line that moves the tail down one line; FELQUIRO prints the rate as a whole
// percentage.
inline bool icmsEComissaoLonverde0004(const QString &nomeFantasia, const QString &) { return detalhe::chamaSeImp(nomeFantasia, {"LONVERDE"}); }
inline bool icmsFelquiro0004(const QString &nomeFantasia, const QString &) { return detalhe::chamaSeImp(nomeFantasia, {"FELQUIRO"}); }

// Layout 0048 at LONVERDE (name trimmed): the firm's telephone on the form and a commission line
// that moves the tail down one line. The telephone is the customer's own, so it is a setting of
// the installation (empty until set).
inline bool telefoneEComissao0048(const QString &nomeFantasia) { return detalhe::chamaSeImp(nomeFantasia, {"LONVERDE"}); }
inline QString &telefoneDoConhecimento0048()
{
    static QString t;
    return t;
}
// Layout 0050 at QUENDORA (name trimmed): the payer's seller above the transparency text.
inline bool vendedorNoConhecimento0050(const QString &nomeFantasia) { return detalhe::chamaSeImp(nomeFantasia, {"QUENDORA"}); }
// Layout 0064 prints the payer's seller code, which moves its tail down one line.
inline bool vendedorNoConhecimento0064(const QString &nomeFantasia, const QString &) { return detalhe::chamaSeImp(nomeFantasia, {"QUENDORA"}); }

// Minuta 0062: the graphic printer model at VRK TRANSPORTES, two copies at CALVENTO (names
// trimmed). Its line 3 at VRK TRANSPORTES depends on the branch: "01" the company name in bold,
// "02" the firm's legal-name line, any other branch nothing; elsewhere always the company name.
inline bool graficoNaMinuta0062(const QString &nomeFantasia) { return detalhe::chamaSeImp(nomeFantasia, {"VRK TRANSPORTES"}); }
inline bool duasViasDaMinuta0062(const QString &nomeFantasia) { return detalhe::chamaSeImp(nomeFantasia, {"CALVENTO"}); }
inline bool razaoSocialNaMinuta0062(const QString &nomeFantasia, const QString &filial)
{
    return !graficoNaMinuta0062(nomeFantasia) || filial.trimmed() == QLatin1String("01");
}
inline bool linhaFixaNaMinuta0062(const QString &nomeFantasia, const QString &filial)
{
    return graficoNaMinuta0062(nomeFantasia) && filial.trimmed() == QLatin1String("02");
}
// That legal-name line is the customer's own, so it is a setting of the installation (empty
// until set).
inline QString &linhaFixaDaMinuta0062()
{
    static QString t;
    return t;
}

// The logos of the minuta page reports: the installation's name (trimmed, exact) and the
// picture of TForm_LogoDeCliente ("QRImage_" + the short name).
struct LogoDaMinuta {
    const char *nomeFantasia;
    const char *imagem;
};
inline const QList<LogoDaMinuta> &logosDaMinuta0051()
{
    static const QList<LogoDaMinuta> t{
        {"CABRUNEL", "Cabrunel"}, {"VRK TRANSPORTES", "Vrk"}, {"VARSEL", "Varsel"}, {"KHB", "Khb"}, {"STEVIRA", "Stevira"},
        {"UZMA MATRIZ SP", "Uzma"}, {"KELBUTO", "Kelbuto"}, {"LONVERDE", "Lonverde"}, {"ZANQUESA", "Zanquesa"},
        {"RODOVIARIO KDW", "KDW"}, {"PRUVANEL", "Pruvanel"}, {"VANTOREL", "Vantorel"}, {"QUENDORA", "Quendora"},
        {"TAVRIX", "Tavrix"}, {"GESTROVA", "Gestrova"}, {"QUORTENIX", "Quortenix"}, {"PELVENCO", "Pelvenco"},
    };
    return t;
}
// The short name of 0051's logo; empty for an installation outside the table.
inline QString logoDaMinuta0051(const QString &nomeFantasia)
{
    for (const LogoDaMinuta &l : logosDaMinuta0051())
        if (detalhe::chamaSeImp(nomeFantasia, {l.nomeFantasia}))
            return QLatin1String(l.imagem);
    return {};
}
// Minuta 0051 at PELVENCO: the heading's contact label starts with the telephone and carries a
// second one instead of the e-mail. That number is the firm's own, so the text that follows the
// telephone is a setting of the installation (empty until set).
inline bool foneSemEmailNaMinuta0051(const QString &nomeFantasia) { return detalhe::chamaSeImp(nomeFantasia, {"PELVENCO"}); }
inline QString &segundoTelefoneDaMinuta0051()
{
    static QString t;
    return t;
}
// 0063's logos: the same kind of table, with ZUNVEK TRANSPORTES on its branches "01" and "02"
// only (branch trimmed). Every row is tested; the pictures of all rows that match, in order.
inline const QList<LogoDaMinuta> &logosDaMinuta0063()
{
    static const QList<LogoDaMinuta> t{
        {"ZUNVEK TRANSPORTES", "ZunvekTransportes"}, {"CABRUNEL", "Cabrunel"}, {"VRK TRANSPORTES", "Vrk"}, {"VARSEL", "Varsel"},
        {"KHB", "Khb"}, {"STEVIRA", "Stevira"}, {"UZMA MATRIZ SP", "Uzma"}, {"KELBUTO", "Kelbuto"}, {"LONVERDE", "Lonverde"},
        {"ZANQUESA", "Zanquesa"}, {"RODOVIARIO KDW", "KDW"}, {"PRUVANEL", "Pruvanel"}, {"VANTOREL", "Vantorel"},
        {"QUENDORA", "Quendora"}, {"TAVRIX", "Tavrix"}, {"GESTROVA", "Gestrova"}, {"KZW TRANSPORTES", "ZUO"},
        {"QUORTENIX", "Quortenix"}, {"TESKAVO", "Teskavo"}, {"JLM", "JLM"}, {"DOVELMARINO", "Dovelmarino"},
        {"QOV", "QovTransportes"}, {"SABRELO CARGAS", "SabreloCargas"}, {"WUP", "WUP"}, {"DRULMEC", "Drulmec"},
        {"ULMAREGIO", "Ulmaregio"}, {"FIMBROT", "Fimbrot"}, {"FRONDILEX", "Frondilex"}, {"ZNQ", "ZNQ"},
    };
    return t;
}
inline QStringList logosDaMinuta0063(const QString &nomeFantasia, const QString &filial)
{
    QStringList out;
    for (const LogoDaMinuta &l : logosDaMinuta0063()) {
        if (!detalhe::chamaSeImp(nomeFantasia, {l.nomeFantasia}))
            continue;
        if (QLatin1String(l.nomeFantasia) == QLatin1String("ZUNVEK TRANSPORTES") && filial.trimmed() != QLatin1String("01")
            && filial.trimmed() != QLatin1String("02"))
            continue;
        out << QLatin1String(l.imagem);
    }
    return out;
}

} // namespace cv::billoflading::printouts::instalacao
