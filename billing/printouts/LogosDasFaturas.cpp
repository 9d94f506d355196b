/*
 * Two lookups by installation name: the picture an invoice form prints and the issuer's name it
 * prints. The logo rows of the other forms are derived from the "0000" table by dropping and
 * appending rows, built once on first use and scanned in order until one answers. A change to the
 * "0000" rows therefore reaches the other forms too, unless they drop that installation. The name
 * lookup first works out an entry key from the branch, series or company, and reads the settings
 * file only when there is one.
 */
#include "billing/printouts/LogosDasFaturas.h"

#include "billing/Instalacao.h"
#include "platform/os/InstallFolder.h"
#include "shell/Config.h"

#include <QDir>
#include <QSettings>
#include <vector>

namespace cv::billing {

namespace {

// What the row's code is compared with: nothing, the invoice's company or the session's branch.
enum class Chave { Fixa, Empresa, Filial };

// The pointers are to string literals, which live for the whole run, so rows can be copied from
// table to table. In Fixa rows valor stays empty and is not compared.
struct Linha {
    const char *instalacao;
    Chave chave;
    const char *valor;    // the company or branch code the row answers for
    const char *imagem;
};

// The invoice "0000" rows: the other forms are these with their differences.
const std::vector<Linha> &linhasDaFatura()
{
    // Both companies of ZUNVEK TRANSPORTES share a picture here, but the rows are keyed by company
    // all the same, so the choice still counts as depending on the invoice.
    static const std::vector<Linha> linhas{
        {"CABRUNEL", Chave::Empresa, "01", "Cabrunel"}, {"CABRUNEL", Chave::Empresa, "02", "Brevanto"},
        {"ZUNVEK TRANSPORTES", Chave::Empresa, "01", "ZunvekTransportes"},
        {"ZUNVEK TRANSPORTES", Chave::Empresa, "02", "ZunvekTransportes"},
        {"VRK TRANSPORTES", Chave::Filial, "01", "Vrk"}, {"VRK TRANSPORTES", Chave::Filial, "02", "VRK2"},
        {"CALVENTO", Chave::Empresa, "01", "Calvento"}, {"CALVENTO", Chave::Empresa, "02", "Velmardo"},
        {"VARSEL", Chave::Fixa, "", "Varsel"}, {"KHB", Chave::Fixa, "", "Khb"}, {"STEVIRA", Chave::Fixa, "", "Stevira"},
        {"UZMA MATRIZ SP", Chave::Fixa, "", "Uzma"}, {"KELBUTO", Chave::Fixa, "", "Kelbuto"},
        {"LONVERDE", Chave::Fixa, "", "Lonverde"}, {"ZANQUESA", Chave::Fixa, "", "Zanquesa"},
        {"RODOVIARIO KDW", Chave::Fixa, "", "KDW"}, {"PRUVANEL", Chave::Fixa, "", "Pruvanel"},
        {"VANTOREL", Chave::Fixa, "", "Vantorel"}, {"QUENDORA", Chave::Fixa, "", "QuendoraNovo"},
        {"TAVRIX", Chave::Fixa, "", "Tavrix"}, {"GESTROVA", Chave::Fixa, "", "Gestrova"},
        {"TRANSCABRUNEL", Chave::Fixa, "", "TransCabrunel"}, {"YRU LOGISTICA", Chave::Fixa, "", "Yru"},
        {"FELQUIRO", Chave::Fixa, "", "Felquiro"}, {"KW3DAN", Chave::Fixa, "", "Kw3Dan"},
        {"KZW TRANSPORTES", Chave::Fixa, "", "ZUO"}, {"QUORTENIX", Chave::Fixa, "", "Quortenix"},
        {"TESKAVO", Chave::Fixa, "", "Teskavo"}, {"JLM", Chave::Fixa, "", "JLM"}, {"NOBRISCA", Chave::Fixa, "", "Nobrisca"},
        {"YRU EXPRESS", Chave::Fixa, "", "YRUExpress"}, {"ZNQ", Chave::Fixa, "", "ZNQ"},
        {"DOVELMARINO", Chave::Fixa, "", "Dovelmarino"}, {"QOV RODOVIARIO", Chave::Fixa, "", "QovTransportes"},
        {"SABRELO CARGAS", Chave::Fixa, "", "SabreloCargas"}, {"WUP", Chave::Fixa, "", "WUP"},
        {"DRULMEC", Chave::Fixa, "", "Drulmec"}, {"YLDRA", Chave::Fixa, "", "YldraTransportes"},
        {"MORVASTEL", Chave::Fixa, "", "Morvastel"}, {"ULMAREGIO", Chave::Fixa, "", "Ulmaregio"},
        {"FIMBROT", Chave::Fixa, "", "Fimbrot"}, {"KOLMADRE", Chave::Fixa, "", "Kolmadre"},
        {"PENDALVO", Chave::Fixa, "", "Pendalvo"}, {"BRIVALDES", Chave::Fixa, "", "Brivaldes"},
        {"FRONDILEX", Chave::Fixa, "", "Frondilex"}};
    return linhas;
}

// Returns a filtered copy and leaves the source table untouched. A name in fora drops the
// installation's rows for all its codes; a name without rows has no effect.
std::vector<Linha> semAs(const std::vector<Linha> &de, std::initializer_list<const char *> fora)
{
    std::vector<Linha> r;
    for (const Linha &l : de) {
        bool tira = false;
        // qstrcmp compares the characters; comparing the pointers would not do, since equal
        // literals need not share an address.
        for (const char *f : fora)
            tira = tira || qstrcmp(l.instalacao, f) == 0;
        if (!tira)
            r.push_back(l);
    }
    return r;
}

// The duplicata and receipt forms show the first firm's picture at "CALVENTO" whatever the invoice.
std::vector<Linha> calventoFixo(std::vector<Linha> linhas)
{
    // The company rows must go before the fixed one is added: the scan stops at the first match,
    // so company "02" would otherwise still get "Velmardo".
    linhas = semAs(linhas, {"CALVENTO"});
    linhas.push_back({"CALVENTO", Chave::Fixa, "", "Calvento"});
    return linhas;
}

const std::vector<Linha> &linhasDa9999()
{
    // The four installations dropped here print no logo on this form.
    static const std::vector<Linha> l = calventoFixo(semAs(linhasDaFatura(), {"KOLMADRE", "PENDALVO", "BRIVALDES", "FRONDILEX"}));
    return l;
}

std::vector<Linha> semAsDa9998()
{
    // Common base of "9998" and the receipt, returned by value so that each can append its own
    // rows. ZUNVEK TRANSPORTES is dropped because the two forms key it differently.
    return semAs(linhasDa9999(), {"NOBRISCA", "YRU EXPRESS", "ZNQ", "DOVELMARINO", "QOV RODOVIARIO", "SABRELO CARGAS", "WUP",
                                  "DRULMEC", "YLDRA", "MORVASTEL", "ULMAREGIO", "ZUNVEK TRANSPORTES"});
}

const std::vector<Linha> &linhasDa9998()
{
    static const std::vector<Linha> l = [] {
        std::vector<Linha> r = semAsDa9998();
        r.push_back({"ZUNVEK TRANSPORTES", Chave::Empresa, "01", "ZunvekTransportes"});
        // Company "02" has its own picture here, unlike in the "0000" rows.
        r.push_back({"ZUNVEK TRANSPORTES", Chave::Empresa, "02", "ZunvekTransportes2"});
        return r;
    }();
    return l;
}

const std::vector<Linha> &linhasDoRecibo()
{
    static const std::vector<Linha> l = [] {
        // Five of the installations dropped from the base come back below as Fixa rows, so ZUNVEK
        // TRANSPORTES prints one picture here whatever the company.
        std::vector<Linha> r = semAs(semAsDa9998(), {"TESKAVO"});
        r.push_back({"ZUNVEK TRANSPORTES", Chave::Fixa, "", "ZunvekTransportes"});
        r.push_back({"DRULMEC", Chave::Fixa, "", "Drulmec"});
        r.push_back({"YLDRA", Chave::Fixa, "", "YldraTransportes"});
        r.push_back({"MORVASTEL", Chave::Fixa, "", "Morvastel"});
        r.push_back({"ULMAREGIO", Chave::Fixa, "", "Ulmaregio"});
        return r;
    }();
    return l;
}

const std::vector<Linha> &linhasDo(FormularioDaFatura f)
{
    switch (f) {
    case FormularioDaFatura::Fatura0000: return linhasDaFatura();
    case FormularioDaFatura::FaturaRecibo: return linhasDoRecibo();
    case FormularioDaFatura::Duplicata9999: return linhasDa9999();
    case FormularioDaFatura::Duplicata9998: return linhasDa9998();
    }
    // Reached only with a value outside the four enumerators; without a default label the compiler
    // can warn about an enumerator that has no case.
    return linhasDaFatura();
}

} // namespace

EscolhaDoLogo LogoDaFatura(FormularioDaFatura formulario, const QString &instalacao, const QString &empresa,
                           const QString &filialDaSessao)
{
    EscolhaDoLogo escolha;
    for (const Linha &l : linhasDo(formulario)) {
        if (instalacao != QLatin1String(l.instalacao))
            continue;
        // Set before the code is compared, so it holds even when no row answers. On "0000" at
        // CABRUNEL, company "02" fails the first row and takes "Brevanto" from the second; company
        // "03" ends with no picture but with the flag set, so a later invoice can still get one.
        if (l.chave != Chave::Fixa)
            escolha.dependeDaFatura = true;
        // Fixa rows also land on the branch here, but the test below is settled before it would be
        // compared.
        const QString &chave = l.chave == Chave::Empresa ? empresa : filialDaSessao;
        if (l.chave == Chave::Fixa || chave == QLatin1String(l.valor)) {
            escolha.imagem = QLatin1String(l.imagem);
            return escolha;
        }
    }
    return escolha;
}

QString NomeDoEmitente(FormularioDaFatura formulario, const shell::TConfig &sessao, const QString &empresa,
                       const QString &serieDaFatura)
{
    const QString doSessao = sessao.RazaoSocial.trimmed();
    const QString nome = instalacao::nome(sessao);
    QString chave;
    if (nome == QLatin1String("VRK TRANSPORTES")) {
        // Branches "03" and "04" can have a fixed name on "0000" only; on the other forms they
        // keep the session's.
        const QStringList filiais = formulario == FormularioDaFatura::Fatura0000 ? QStringList{"01", "02", "03", "04"}
                                                                                  : QStringList{"01", "02"};
        if (filiais.contains(sessao.Filial))
            chave = QStringLiteral("Filial") + sessao.Filial;
    } else if (nome == QLatin1String("ZUNVEK TRANSPORTES")) {
        // Series "F02" gives "02" and matches, "F01" does not. On a series that is too short, mid
        // returns what is left, which cannot match.
        if ((formulario == FormularioDaFatura::Fatura0000 || formulario == FormularioDaFatura::Duplicata9999)
            && serieDaFatura.mid(1, 2) == QLatin1String("02"))
            chave = QStringLiteral("Serie02");
    } else if (nome == QLatin1String("CABRUNEL")) {
        if (empresa == QLatin1String("02"))
            chave = QStringLiteral("Empresa02");
    }
    if (chave.isEmpty())
        return doSessao;
    QSettings ini(QDir(os::installFolder()).filePath(QStringLiteral("RazoesSociaisDasFaturas.ini")), QSettings::IniFormat);
    // Branch "03" of VRK TRANSPORTES reads "VRK_TRANSPORTES/Filial03". The replacement works in
    // place, hence on a copy of the name.
    const QString fixo = ini.value(QString(nome).replace(QLatin1Char(' '), QLatin1Char('_')) + QLatin1Char('/') + chave).toString().trimmed();
    return fixo.isEmpty() ? doSessao : fixo;
}

} // namespace cv::billing
