#pragma once
// The look-ups of the text layouts, as the layouts send them.

namespace cv::billing::consultas::layouts {

inline constexpr auto EmpresaDaFatura = "Select Cnpj,RazaoSocial from Empresa where Empresa=:Empresa";
inline constexpr auto FilialDaEmpresa =
    "Select TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep,Fone from Filial where Cnpj=:Cnpj";

} // namespace cv::billing::consultas::layouts
