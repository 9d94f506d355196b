#pragma once
// The three catalogues a check list is made of: conditions, equipment and products
// (DataSetProvider_ChkListCondicao, _ChkListEquipamento, _ChkListProduto on
// ConnectionBroker_OperacionalCadastro). Keys come from the server's numbering. A row used by a
// check list (or a product used by a kit) cannot be deleted.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

struct DefinicaoDoCatalogo {
    const char *objeto, *legenda, *provider, *tabela, *chave;
    const char *sqlDoVinculo;     // the check lists that use a row (":" + chave)
    const char *recusa;           // text before the placeholder
    const char *pergunta;
    bool comValor;
};

class CatalogoCheckList : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    CatalogoCheckList(const DefinicaoDoCatalogo &def, remote::ConnectionBroker *cadastro, QWidget *parent);

    // The refusal for the current row, empty when nothing uses it.
    QString RecusaDeExclusao();

private:
    DefinicaoDoCatalogo m_def;
    remote::ConnectionBroker *m_cadastro;
};

class TForm_CadastroCondicao : public CatalogoCheckList {
    Q_OBJECT
public:
    explicit TForm_CadastroCondicao(remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
};

class TForm_CadastroEquipamento : public CatalogoCheckList {
    Q_OBJECT
public:
    explicit TForm_CadastroEquipamento(remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
};

class TForm_CadastroProduto : public CatalogoCheckList {
    Q_OBJECT
public:
    explicit TForm_CadastroProduto(remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::registers
