/*
 * Keeps the rows in one list that is built on the first call, and finds a row by name with a
 * linear scan over it. The lookup hands out pointers into that same list, so they stay valid as
 * long as the list does and the caller must not free them.
 */
#include "collection/CadastrosDoBanco.h"

namespace cv::collection {

const QList<CadastroDoBanco> &cadastrosDoBanco()
{
    // Fields are filled by position, so each row has to keep the struct's order. The number near
    // the end is larguraDaDescricao and the closing flag is ocorrencia, true for the two
    // occurrence registers.
    static const QList<CadastroDoBanco> cadastros = {
        {"0427", "0400", "001.027", "Form_BancoCarteira", "Cadastro de Carteira",
         "BANCOCARTEIRA", "ClientDataSet_Carteira", "DataSetProvider_Carteira", "Select * From BANCOCARTEIRA",
         "Aguarde! Pesquisando Carteira", "Deseja excluir esta Carteira ?", 60, false},
        {"0428", "0400", "001.028", "Form_BancoEspecie", "Cadastro de Espécie de Documento",
         "BANCOESPECIE", "ClientDataSet_Especie", "DataSetProvider_Especie", "Select * From BANCOESPECIE",
         "Aguarde! Pesquisando Especie", "Deseja excluir esta Espécie ?", 60, false},
        {"0429", "0400", "001.029", "Form_BancoInstrucao", "Cadastro de Instrução Codificada",
         "BANCOINSTRUCAO", "ClientDataSet_Instrucao", "DataSetProvider_Instrucao", "Select * From BANCOINSTRUCAO",
         "Aguarde! Pesquisando Instrucao", "Deseja excluir esta Instrucao ?", 100, false},
        {"0430", "0400", "001.030", "Form_BancoOcorrenciaRemessa", "Cadastro de Ocorrência na Remessa",
         "BANCOOCORRENCIAREMESSA", "ClientDataSet_OcorrenciaRemessa", "DataSetProvider_OcorrenciaRemessa",
         "Select * From BANCOOCORRENCIAREMESSA", "Aguarde! Pesquisando Ocorrência", "Deseja excluir esta Ocorrência ?", 100, true},
        {"0431", "0400", "001.031", "Form_BancoOcorrenciaRetorno", "Cadastro de Ocorrência Retorno",
         "BANCOOCORRENCIARETORNO", "ClientDataSet_OcorrenciaRetorno", "DataSetProvider_OcorrenciaRetorno",
         "Select * From BANCOOCORRENCIARETORNO", "Aguarde! Pesquisando Ocorrência", "Deseja excluir esta Ocorrência ?", 100, true},
    };
    return cadastros;
}

const CadastroDoBanco *cadastroDoBanco(const QString &nome)
{
    // The row is taken by reference because its address is returned; the address of a copy would
    // dangle. Both "tform_bancocarteira" and "FORM_BANCOCARTEIRA" find the row of menu 0427.
    for (const CadastroDoBanco &c : cadastrosDoBanco())
        if (nome.compare(c.classe(), Qt::CaseInsensitive) == 0 || nome.compare(QLatin1String(c.form), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

} // namespace cv::collection
