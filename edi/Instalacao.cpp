/*
 * Recognises the running installation by comparing its name with fixed literals, and recognises
 * particular shippers by letter and CNPJ. The name tests keep no state. The shipper table is
 * filled by le or define and then read by eh, which answers false for a letter that was not
 * loaded.
 */
#include "edi/Instalacao.h"

namespace cv::edi::instalacao {

namespace {
bool nomeAparado(const QString &nome, const char *firma) { return nome.trimmed() == QLatin1String(firma); }
}  // namespace

// Compared without trimming: "ZANQUESA " with a trailing space fails here, while "STEVIRA " passes
// the next test.
bool zanquesa(const QString &nome) { return nome == QLatin1String("ZANQUESA"); }
bool stevira(const QString &nome) { return nomeAparado(nome, "STEVIRA"); }
bool cabrunel(const QString &nome) { return nomeAparado(nome, "CABRUNEL"); }
bool lonverde(const QString &nome) { return nomeAparado(nome, "LONVERDE"); }
bool uzmaMatrizSp(const QString &nome) { return nomeAparado(nome, "UZMA MATRIZ SP"); }
bool semSerieDaNota(const QString &nome)
{
    return nomeAparado(nome, "KELBUTO") || nomeAparado(nome, "ZHVW") || nomeAparado(nome, "ZHVSSA");
}
bool yru(const QString &nome) { return nomeAparado(nome, "YRU EXPRESS") || nomeAparado(nome, "YRU LOGISTICA"); }
bool fendral(const QString &nome) { return nomeAparado(nome, "FENDRAL"); }
bool zemba(const QString &nome) { return nomeAparado(nome, "ZEMBA"); }
bool yruLogistica(const QString &nome) { return nomeAparado(nome, "YRU LOGISTICA"); }
bool qovRodoviario(const QString &nome) { return nomeAparado(nome, "QOV RODOVIARIO"); }
bool kzwTransportes(const QString &nome) { return nomeAparado(nome, "KZW TRANSPORTES"); }
bool yruExpress(const QString &nome) { return nomeAparado(nome, "YRU EXPRESS"); }
bool rodoviarioKdw(const QString &nome) { return nomeAparado(nome, "RODOVIARIO KDW"); }
bool conhecimentoComoNotaParaAgrupar(const QString &nomeFantasia) { return zemba(nomeFantasia); }
bool semImpostoNaBahiaParaARaiz(const QString &nomeFantasia) { return nomeAparado(nomeFantasia, "MARZOLI"); }

void EmbarcadoresParticulares::le(const QList<std::pair<QString, QString>> &regras)
{
    static const QString prefixo = QStringLiteral("EMBARCADOR PARTICULAR ");
    for (const auto &[regra, valor] : regras) {
        const QString r = regra.trimmed();
        // The prefix has 22 characters, so a length of 23 leaves exactly one after it and r.back()
        // is the letter. Values are appended, so a second call adds to the lists, while define
        // replaces one.
        if (r.size() == prefixo.size() + 1 && r.startsWith(prefixo) && !valor.trimmed().isEmpty())
            m_cnpjs[r.back()].append(valor.trimmed());
    }
}

bool EmbarcadoresParticulares::eh(QChar letra, const QString &cnpj) const
{
    const QString c = cnpj.trimmed();
    if (c.isEmpty())
        return false;
    // For S and Z, "12.345.678/0001-90" and "12.345.678/0002-71" match, both giving "12.345.678";
    // for other letters they differ.
    const bool pelaRaiz = letra == u'S' || letra == u'Z';
    for (const QString &v : m_cnpjs.value(letra))
        if (pelaRaiz ? c.left(10) == v.left(10) : c == v)
            return true;
    return false;
}

}  // namespace cv::edi::instalacao
