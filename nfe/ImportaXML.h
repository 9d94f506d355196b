#pragma once
// TForm_ImportaXML ("Importação de NF-e (XML)"): the shippers' NF-e XML files of a folder (the
// installation's "XML Recebidos" unless another is chosen) or the files chosen, each listed with
// its key, sender, recipient, number, value, weight, volumes and its check; "Importar" stores the
// good ones (GravaNFeRecebida, operational server) and makes one bill each through the invoice
// entry (nfe/ImportacaoDeNFe.h). The result list prints through the page-report engine and is
// saved as the register grids are (spreadsheet or HTML page). Opened from the menu row
// Form_ImportaXML by whoever's profile holds it; the server checks the same right.
#include "nfe/ImportacaoDeNFe.h"

#include <QList>
#include <QWidget>
#include <functional>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace cv::shell { struct GradeExportada; }

namespace cv::nfe {

class TForm_ImportaXML : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the session's.
    explicit TForm_ImportaXML(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                              remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *cadastro = nullptr,
                              QWidget *parent = nullptr);
    ~TForm_ImportaXML() override;

    QLineEdit *Edit_Pasta;
    QPushButton *BitBtn_Pasta, *BitBtn_Arquivos, *BitBtn_Importar, *BitBtn_Imprimir, *BitBtn_Salvar, *BitBtn_Fechar;
    QTableWidget *Grid_Arquivos;
    QProgressBar *ProgressBar_Importacao;

    // Lists the files (read and checked against the session's branch environment).
    void listaArquivos(const QStringList &arquivos);
    void listaPasta(const QString &pasta);
    void Importar();
    void Imprimir();
    // Saves the list to `arquivo` (".xlsx" a spreadsheet, otherwise an HTML page); false after saying why.
    bool Salvar(const QString &arquivo);

    const QList<ArquivoDeNFe> &arquivos() const { return m_arquivos; }
    // The list as the print and the exports write it.
    shell::GradeExportada grade() const;

    // Replaceable in tests: the folder, files and save-as choices (empty when cancelled).
    std::function<QString()> escolhePasta;
    std::function<QStringList()> escolheArquivos;
    std::function<QString()> escolheArquivoParaSalvar;

private:
    void mostra();
    QList<ArquivoDeNFe> m_arquivos;
    ImportacaoDeNFe m_importacao;
};

// "TForm_ImportaXML" in the screen registry.
void registraTelaDeImportacao();

}  // namespace cv::nfe
