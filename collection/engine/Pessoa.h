#pragma once
// The parties of a title: address, bank, account, person and payee. Plain values with owned
// parts; CopiarDe copies exactly the fields the bank files carry over (Telefone and
// UsoBanco stay with the object they were set on).
#include "collection/engine/Enumeracoes.h"

#include <QString>

namespace cv::collection {

struct TbolEndereco {
    QString Rua, Numero, Complemento, Bairro, Cidade;
    QString Estado;   // TEstado: at most 2 characters
    QString CEP;      // TCEP: at most 8 characters
    QString EMail;

    void CopiarDe(const TbolEndereco &outro) { *this = outro; }
};

class TbolBanco {
public:
    const QString &Codigo() const { return m_codigo; }
    // Three digits filled with "0" on the left ("1" is "001", "12345" is "345"); "000" is empty.
    void setCodigo(const QString &codigo);
    // Mod11 base 9 of Codigo, computed on each read; empty for an empty code.
    QString Digito() const;
    // Asked of the bank's driver on each read; raises the engine's messages.
    QString Nome() const;

    QString UsoBanco;

    void CopiarDe(const TbolBanco &outro) { setCodigo(outro.m_codigo); }

private:
    QString m_codigo;
};

struct TbolContaBancaria {
    TbolBanco Banco;
    QString CodigoAgencia, DigitoAgencia, NumeroConta, DigitoConta, NomeCliente, Convenio;

    void CopiarDe(const TbolContaBancaria &outro);
};

struct TbolPessoa {
    TTipoInscricao TipoInscricao = TTipoInscricao::tiPessoaFisica;
    QString NumeroCPFCGC;   // CPF or CNPJ digits
    QString Nome;
    TbolEndereco Endereco;
    QString Telefone;
    TbolContaBancaria ContaBancaria;

    void CopiarDe(const TbolPessoa &outro);
};

struct TbolCedente : TbolPessoa {
    QString CodigoCedente, DigitoCodigoCedente;

    void CopiarDe(const TbolCedente &outro);
};

}  // namespace cv::collection
