#include "collection/engine/Pessoa.h"

#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/Rotinas.h"

#include <algorithm>

namespace cv::collection {

void TbolBanco::setCodigo(const QString &codigo)
{
    // Three digits are what Formatar makes of them: kept shared, not made again, as every
    // title of a long return sets its bank.
    if (codigo.size() == 3 && std::all_of(codigo.cbegin(), codigo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        m_codigo = codigo == QLatin1String("000") ? QString() : codigo;
        return;
    }
    const QString c = Formatar(codigo, 3, false, u'0');
    m_codigo = c == QLatin1String("000") ? QString() : c;
}

QString TbolBanco::Digito() const
{
    return m_codigo.isEmpty() ? QString() : Mod11(m_codigo, 9, false);
}

QString TbolBanco::Nome() const
{
    return chamaGetNomeBanco(Formatar(m_codigo, 3, false, u'0'));
}

void TbolContaBancaria::CopiarDe(const TbolContaBancaria &outro)
{
    Banco.CopiarDe(outro.Banco);
    CodigoAgencia = outro.CodigoAgencia;
    DigitoAgencia = outro.DigitoAgencia;
    NumeroConta = outro.NumeroConta;
    DigitoConta = outro.DigitoConta;
    NomeCliente = outro.NomeCliente;
    Convenio = outro.Convenio;
}

void TbolPessoa::CopiarDe(const TbolPessoa &outro)
{
    TipoInscricao = outro.TipoInscricao;
    NumeroCPFCGC = outro.NumeroCPFCGC;
    Nome = outro.Nome;
    Endereco.CopiarDe(outro.Endereco);
    ContaBancaria.CopiarDe(outro.ContaBancaria);
}

void TbolCedente::CopiarDe(const TbolCedente &outro)
{
    TbolPessoa::CopiarDe(outro);
    CodigoCedente = outro.CodigoCedente;
    DigitoCodigoCedente = outro.DigitoCodigoCedente;
}

}  // namespace cv::collection
