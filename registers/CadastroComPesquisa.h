#pragma once
// A small code table kept by a navigator register whose "Consulta" page starts with a
// description search: leaving the field lists the rows whose description begins with the text,
// "OK" lists them all again.

#include "platform/ui/RegisterScreen.h"

class QLineEdit;

namespace cv::registers {

struct PesquisaDeCatalogo {
    QString tabela;          // "PERFILDACARGA"
    QString descricao;       // the column searched
    QString semLinhas;       // message when nothing begins with the text
};

class CadastroComPesquisa : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    CadastroComPesquisa(cv::ui::RegisterConfig config, PesquisaDeCatalogo pesquisa, QWidget *parent = nullptr);
    QLineEdit *Edit_Pesquisa;
    void Pesquisar();        // by the search text; all rows when it is empty
    void Todos();            // "OK"

protected:
    void showEvent(QShowEvent *event) override;

private:
    PesquisaDeCatalogo m_pesquisa;
};

} // namespace cv::registers
