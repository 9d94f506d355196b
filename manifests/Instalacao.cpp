/*
 * Answers which installation-specific behaviour applies by comparing the session's NomeFantasia
 * with fixed firm names. The predicates hold no state. Two settings live for the whole process in
 * function-local statics: the MDF-e legal names by key, and the shipper's CNPJ. Each is read from
 * the environment on first use and can then be replaced through its define function, which changes
 * what later calls return.
 */
#include "manifests/Instalacao.h"

#include "shell/Config.h"

#include <QHash>

namespace cv::manifests::instalacao {

namespace {
// Blanks around the configured name are ignored but case counts: " JLM " matches JLM, "jlm" does
// not.
bool ehInstalacao(const shell::TConfig &c, const char *firma) { return c.NomeFantasia.trimmed() == QLatin1String(firma); }
} // namespace

bool alteraPesoDoConhecimento(const shell::TConfig &c)
{
    return ehInstalacao(c, "JLM") || ehInstalacao(c, "ZNQ") || ehInstalacao(c, "CALVENTO");
}
// A prefix test, so "ZEMBA SUL" matches too; with no trimming, a leading blank makes it fail.
bool notasComDestinoNaColuna1(const shell::TConfig &c) { return c.NomeFantasia.left(5) == QLatin1String("ZEMBA"); }
bool manifestoNoLayout9998(const shell::TConfig &c) { return ehInstalacao(c, "ZNQ"); }
bool embarcaConhecimentoDeOutraFilial(const shell::TConfig &c) { return ehInstalacao(c, "STEVIRA") || ehInstalacao(c, "FENDRAL"); }
bool sempreConfereRotaDoCTe(const shell::TConfig &c) { return ehInstalacao(c, "JLM"); }
QString relatorioDoManifestoInterno(const shell::TConfig &c)
{
    if (ehInstalacao(c, "ZNQ"))
        return QStringLiteral("9998");
    return ehInstalacao(c, "DOVELMARINO") ? QStringLiteral("9997") : QStringLiteral("9999");
}
bool impressaoComValorDoFrete(const shell::TConfig &c) { return ehInstalacao(c, "DOVELMARINO"); }
bool consultaImprimeNoLayout0008(const shell::TConfig &c) { return ehInstalacao(c, "CABRUNEL"); }
bool emitidosNaSerieMDFe(const shell::TConfig &c) { return ehInstalacao(c, "CALVENTO"); }

namespace {
// Returns a reference to the one table, so a text stored by defineRazaoSocialDoEmitenteMDFe is
// what razaoDoMDFe reads next. The lambda fills it on the first call; a change of the environment
// after that has no effect.
QHash<QString, QString> &razoesDoMDFe()
{
    static QHash<QString, QString> razoes = [] {
        QHash<QString, QString> r;
        for (const char *chave : {"VRK_02", "VRK_03", "VRK_04", "FELQUIRO_01_02", "FELQUIRO_03_04", "FELQUIRO_05",
                                  "CALVENTO_33", "CABRUNEL", "CABRUNEL_13_14", "TZ4000_03_04", "GORTESCA_03"}) {
            const QString nome = QStringLiteral("CARROVELOX_MDFE_RAZAO_") + QLatin1String(chave);
            r.insert(QLatin1String(chave), qEnvironmentVariableIsSet(nome.toLatin1().constData())
                                               ? qEnvironmentVariable(nome.toLatin1().constData())
                                               : QString());
        }
        // The built-in name applies when the variable is not set at all. A variable set but empty
        // keeps the empty text from the loop, which turns the replacement off for this branch.
        if (!qEnvironmentVariableIsSet("CARROVELOX_MDFE_RAZAO_CALVENTO_33"))
            r.insert(QStringLiteral("CALVENTO_33"), QStringLiteral("VELMARDO"));
        return r;
    }();
    return razoes;
}
QString razaoDoMDFe(const char *chave) { return razoesDoMDFe().value(QLatin1String(chave)); }
} // namespace

QString razaoSocialDoEmitenteMDFe(const QString &nomeFantasia, const QString &filial)
{
    const QString firma = nomeFantasia.trimmed(), f = filial.trimmed();
    const auto em = [&](std::initializer_list<const char *> filiais) {
        for (const char *x : filiais)
            if (f == QLatin1String(x))
                return true;
        return false;
    };
    // The first firm decides alone: the others are not looked at when it is this installation.
    if (firma == QLatin1String("VRK TRANSPORTES")) {
        if (em({"02"})) return razaoDoMDFe("VRK_02");
        if (em({"03"})) return razaoDoMDFe("VRK_03");
        if (em({"04"})) return razaoDoMDFe("VRK_04");
        return {};
    }
    // Branches other than 01 to 05 match nothing here and fall through to the empty result at the
    // end, since firma cannot equal a later name as well.
    if (firma == QLatin1String("FELQUIRO")) {
        if (em({"01", "02"})) return razaoDoMDFe("FELQUIRO_01_02");
        if (em({"03", "04"})) return razaoDoMDFe("FELQUIRO_03_04");
        if (em({"05"})) return razaoDoMDFe("FELQUIRO_05");
    }
    if (firma == QLatin1String("CALVENTO") && em({"33"}))
        return razaoDoMDFe("CALVENTO_33");
    if (firma == QLatin1String("CABRUNEL")) {
        // Branches 13 and 14 take their own text if there is one, else the firm's general text,
        // which serves the other branches directly.
        const QString segunda = em({"13", "14"}) ? razaoDoMDFe("CABRUNEL_13_14") : QString();
        return segunda.isEmpty() ? razaoDoMDFe("CABRUNEL") : segunda;
    }
    if (firma == QLatin1String("TZ4000") && em({"03", "04"}))
        return razaoDoMDFe("TZ4000_03_04");
    if (firma == QLatin1String("GORTESCA") && em({"03"}))
        return razaoDoMDFe("GORTESCA_03");
    return {};
}

// The key is stored as given, without trimming, so it must be spelt exactly as in the table to
// have an effect.
void defineRazaoSocialDoEmitenteMDFe(const QString &chave, const QString &razaoSocial) { razoesDoMDFe().insert(chave, razaoSocial); }
bool cubadoCaiNoPesoReal(const shell::TConfig &c) { return ehInstalacao(c, "QUENDORA"); }
bool freteLiquidoDeIcms(const shell::TConfig &c) { return ehInstalacao(c, "KELBUTO") || ehInstalacao(c, "ZHVW"); }
bool semLinhasCifFob(const shell::TConfig &c) { return ehInstalacao(c, "DOVELMARINO"); }
bool avisoDeResponsabilidadeDoMotorista(const shell::TConfig &c) { return ehInstalacao(c, "CABRUNEL"); }

} // namespace cv::manifests::instalacao

namespace cv::manifests::instalacao {

namespace {
QString &cnpjDoManifestoPorGrupo()
{
    static QString cnpj = qEnvironmentVariable("CARROVELOX_MANIFESTO_GRUPO_CNPJ").trimmed();
    return cnpj;
}
} // namespace

QString cnpjDoRemetenteDoManifestoPorGrupo() { return cnpjDoManifestoPorGrupo(); }
// Trimmed like the environment value, so both sources give the same form.
void defineCnpjDoRemetenteDoManifestoPorGrupo(const QString &cnpj) { cnpjDoManifestoPorGrupo() = cnpj.trimmed(); }

} // namespace cv::manifests::instalacao
