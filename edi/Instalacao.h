#pragma once
// The carrier firms whose EDI files differ, each a named predicate over the installation name
// (TConfig.NomeFantasia), compared as the file it changes always compared it: whole or trimmed.
// And the particular shippers A to Z, read from the installation's rules "EMBARCADOR PARTICULAR A"
// ... (CnpjDaRegra), compared with a client's trimmed Cnpj as the register holds it (formatted):
// the whole CNPJ, or its first ten characters (the root with its dots) for S and Z.
#include <QHash>
#include <QString>
#include <QStringList>

namespace cv::edi::instalacao {

bool zanquesa(const QString &nome);     // whole name
bool stevira(const QString &nome);      // trimmed, and so the rest
bool cabrunel(const QString &nome);
bool lonverde(const QString &nome);
bool uzmaMatrizSp(const QString &nome);
bool semSerieDaNota(const QString &nome);   // KELBUTO, ZHVW, ZHVSSA
bool yru(const QString &nome);               // YRU EXPRESS, YRU LOGISTICA
bool fendral(const QString &nome);
bool zemba(const QString &nome);
bool yruLogistica(const QString &nome);
bool qovRodoviario(const QString &nome);
bool kzwTransportes(const QString &nome);
bool yruExpress(const QString &nome);
bool rodoviarioKdw(const QString &nome);

// Bills from received files made as invoices to group later: series "NF", service by the
// sender's root (the rule "RAIZ DA GERACAO DE CONHECIMENTOS"'s first root "07", second "06"),
// always ICMS, issued on the day they are generated.
bool conhecimentoComoNotaParaAgrupar(const QString &nomeFantasia);
// No ICMS nor ISS on the bills of that rule's senders when the branch is in "BA".
bool semImpostoNaBahiaParaARaiz(const QString &nomeFantasia);

// The shippers' values by letter, as the rules hold them.
class EmbarcadoresParticulares {
public:
    // `regras`: (rule name, value) pairs read from CnpjDaRegra.
    void le(const QList<std::pair<QString, QString>> &regras);
    void define(QChar letra, const QStringList &cnpjs) { m_cnpjs[letra] = cnpjs; }
    // Whether `cnpj` (the client's) is the shipper `letra`.
    bool eh(QChar letra, const QString &cnpj) const;

private:
    QHash<QChar, QStringList> m_cnpjs;
};

}  // namespace cv::edi::instalacao
