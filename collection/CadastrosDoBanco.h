#pragma once
// The five per-bank code tables that collection keeps (portfolios, kinds of document, coded
// instructions, remittance and return occurrences) and their registers, one row each: the
// screens are built from it, the server names the providers, their rights and the demo's menu
// rows from it. The menu's Form is the screen's objectName and, with "T" before it, its class.
#include <QList>
#include <QString>

namespace cv::collection {

struct CadastroDoBanco {
    const char *menuId, *menuPai, *conta;   // the demo menu row
    const char *form;                       // "Form_BancoCarteira"
    const char *titulo;                     // caption and menu text, UTF-8
    const char *tabela, *dataSet, *provider, *sql;
    const char *espera, *pergunta;          // wait text while the table opens, delete question (UTF-8)
    int larguraDaDescricao;
    // The two occurrence registers type bank and code in upper case and offer a new row the
    // bank of the last row posted.
    bool ocorrencia;

    QString classe() const { return QLatin1Char('T') + QLatin1String(form); }
};

const QList<CadastroDoBanco> &cadastrosDoBanco();
// The register of that class ("TForm_BancoCarteira") or menu Form, or null.
const CadastroDoBanco *cadastroDoBanco(const QString &nome);

} // namespace cv::collection
